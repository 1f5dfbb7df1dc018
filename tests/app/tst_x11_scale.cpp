// The window at a device pixel ratio of 2 (QT_SCALE_FACTOR=2) on a real X server: it is twice
// as big in device pixels, and every self-drawn control paints each of its pixels as a sharp
// 2 x 2 block of what it paints at ratio 1, so bevels, outlines and fills stay crisp.
#include "support_window.h"

#include "controls/colorbutton.h"
#include "controls/ktmbevel.h"
#include "platform/widgets.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

QImage renderAt(QWidget *control, qreal ratio)
{
    QImage image(control->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // The control's own painting only; its children are checked on their own.
    control->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A working directory holding a filled set of state files, so that the window starts complete.
class FilledDirectory {
public:
    FilledDirectory()
    {
        const QDir fixture(QStringLiteral(PELLOWIN_TEST_DATA "/lists-page"));
        for (const QString &name : fixture.entryList(QDir::Files))
            QFile::copy(fixture.filePath(name), dir.filePath(name));
    }
    QString path() const { return dir.path(); }

private:
    QTemporaryDir dir;
};

} // namespace

class TestScale : public QObject {
    Q_OBJECT
    FilledDirectory directory;
    std::unique_ptr<WindowFixture> window;

private slots:
    void initTestCase()
    {
        window = std::make_unique<WindowFixture>(directory.path());
        QVERIFY2(window->errors.isEmpty(), qPrintable(window->errors.join('\n')));
        window->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(window->window()));
    }
    void cleanupTestCase() { window.reset(); }

    void windowIsTwiceAsBigInDevicePixels()
    {
        QCOMPARE(window->window()->devicePixelRatio(), 2.0);
        const QPixmap shot = window->window()->grab();
        QCOMPARE(shot.size(), QSize(997, 684) * 2);
    }

    void selfDrawnControlsStayCrisp_data()
    {
        QTest::addColumn<QString>("control");
        QTest::newRow("page shape") << "Shape1";
        QTest::newRow("multi-bevel frame") << "borders";
        QTest::newRow("Lists panel") << "Panel1";
        QTest::newRow("Lists shape") << "Shape2";
        QTest::newRow("Add button") << "Inserter";
    }
    void selfDrawnControlsStayCrisp()
    {
        QFETCH(QString, control);
        TForm1 *form = window->window();
        const QHash<QString, QWidget *> controls = {
            {"Shape1", form->Shape1}, {"borders", form->borders}, {"Panel1", form->Panel1},
            {"Shape2", form->Shape2}, {"Inserter", form->Inserter}};
        QWidget *widget = controls.value(control);
        QRect text; // the caption's box: glyphs are drawn anew at each ratio, not scaled
        if (widget == form->Inserter) {
            const int inset = form->Inserter->BevelSize() + 2;
            text = widget->rect().adjusted(inset, inset, -inset, -inset);
        }
        const QImage once = renderAt(widget, 1);
        const QImage twice = renderAt(widget, 2);
        int blurred = 0;
        QPoint first;
        for (int y = 0; y < once.height(); ++y)
            for (int x = 0; x < once.width(); ++x) {
                if (text.contains(x, y))
                    continue;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx)
                        if (twice.pixel(2 * x + dx, 2 * y + dy) != once.pixel(x, y) && blurred++ == 0)
                            first = QPoint(x, y);
            }
        QVERIFY2(blurred == 0, qPrintable(QStringLiteral("%1 device pixels differ, first at logical %2,%3")
                                              .arg(blurred).arg(first.x()).arg(first.y())));
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestScale test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x11_scale.moc"

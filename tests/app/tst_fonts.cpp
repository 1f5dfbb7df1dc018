// The designed faces with the fonts Debian installs: each maps onto its chosen substitute, the
// lists keep the 23-pixel rows designed for "Arial Black" 16 pixels, and the command button's
// caption, drawn in the substitute, lies whole inside the button's content box.
#include "support_window.h"

#include "controls/colorbutton.h"
#include "platform/fonts.h"
#include "platform/listbox.h"
#include "platform/widgets.h"

#include <QFontInfo>
#include <QImage>
#include <QTest>

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Fonts::SubstituteDesignedFaces(); }

    void designedFacesMapToInstalledOnes_data()
    {
        QTest::addColumn<QString>("designed");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("style");
        QTest::newRow("Arial Black") << "Arial Black" << "Inter Black" << false << "Black";
        QTest::newRow("Arial Black bold, the command buttons") << "Arial Black" << "Inter Black" << true << "Black";
        QTest::newRow("Times New Roman bold, the title") << "Times New Roman" << "Liberation Serif" << true << "Bold";
        QTest::newRow("Arial") << "Arial" << "Liberation Sans" << false << "Regular";
        QTest::newRow("MS Sans Serif") << "MS Sans Serif" << "Liberation Sans" << false << "Regular";
        QTest::newRow("letter case of the face") << "arial black" << "Inter Black" << false << "Black";
    }
    void designedFacesMapToInstalledOnes()
    {
        QFETCH(QString, designed);
        QFETCH(QString, installed);
        QFETCH(bool, bold);
        QFETCH(QString, style);
        const QFontInfo info(DesignFont(designed, 16, bold));
        QCOMPARE(info.family(), installed);
        QCOMPARE(info.styleName(), style);
        QCOMPARE(info.pixelSize(), 16);
    }

    void listRowsKeepTheirDesignedHeight()
    {
        WindowFixture window;
        for (int k = 1; k <= 4; ++k) {
            TListBox *list = window->ListNumber(k);
            list->SetItems({QStringLiteral("milk"), QStringLiteral("Ägg & bröd Mar/05/2024"), QString()});
            for (int row = 0; row < 3; ++row) {
                const QRect rect = list->visualRect(list->model()->index(row, 0));
                QCOMPARE(rect.height(), 23);
                QCOMPARE(rect.top(), row * 23);
            }
        }
    }

    // The caption's dark ink: inside the content box (bevel plus spacing from every edge) and as
    // tall as the font draws "Add", so no part of it is cut off.
    void buttonCaptionLiesWholeInItsContentBox()
    {
        WindowFixture window;
        TColorButton *button = window->Inserter;
        const QImage image = button->grab().toImage();
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 60)
                    ink |= QRect(x, y, 1, 1);
        const int inset = button->BevelSize() + 2;
        const QRect contentBox = button->rect().adjusted(inset, inset, -inset, -inset);
        QVERIFY2(contentBox.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4").arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())));
        const QRect glyphs = QFontMetrics(button->font()).tightBoundingRect(QStringLiteral("Add"));
        QVERIFY(qAbs(ink.height() - glyphs.height()) <= 2);
        QVERIFY(qAbs(ink.width() - glyphs.width()) <= 2);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"

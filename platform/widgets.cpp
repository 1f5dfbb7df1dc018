/*
 * Colours controls through their palettes, places aligned children and paints a bordered rectangle
 * and a bevelled panel. AlignControl keeps one Aligner per parent, which remembers the controls
 * given to it and places them again at each resize of the parent. The TPanel setters store a value
 * and ask for a repaint; its paintEvent draws only the bevels, because the background comes from
 * the palette that SetControlColor fills.
 */
#include "platform/widgets.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>

QFont DesignFont(const QString &family, int pixelHeight, bool bold, bool italic, bool underline)
{
    QFont font(family);
    font.setPixelSize(pixelHeight);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

void SetControlColor(QWidget *control, TColor color)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Window, toQColor(color));
    pal.setColor(QPalette::Button, toQColor(color));
    // Text-entry controls (lists, edits) fill with Base; they take the colour only when given it
    // themselves, not through a parent.
    if (control->inherits("QAbstractScrollArea") || control->inherits("QLineEdit"))
        pal.setColor(QPalette::Base, toQColor(color));
    control->setPalette(pal);
    // A child widget otherwise leaves its background unpainted and the parent shows through,
    // whatever its palette says.
    control->setAutoFillBackground(true);
    control->update();
}

TColor ControlColor(const QWidget *control) { return fromQColor(control->palette().color(QPalette::Window)); }

void SetFontColor(QWidget *control, TColor color)
{
    QPalette pal = control->palette();
    // Labels draw their text with WindowText, edits and lists with Text, buttons with ButtonText,
    // so all three are set.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, toQColor(color));
    control->setPalette(pal);
}

namespace {
// Lays out a parent's aligned children as the parent's size changes.
class Aligner : public QObject {
public:
    explicit Aligner(QWidget *parent) : QObject(parent), parent(parent)
    {
        // AlignControl finds the aligner by this name; if the two differed, each call would create
        // another one.
        setObjectName(QStringLiteral("aligner"));
        parent->installEventFilter(this);
    }
    void add(QWidget *control, TAlign align)
    {
        controls.append({control, align});
        layout();
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent && event->type() == QEvent::Resize)
            layout();
        // False lets the parent go on to handle the event itself.
        return false;
    }
    // Two passes, so a Client control may be added before the Left ones. With Left widths 100 and
    // 50 in a parent 300 wide, left ends at 150 and the Client control gets the remaining 150.
    void layout()
    {
        int left = 0;
        for (const auto &[control, align] : controls) {
            // The QPointer becomes null when its control is destroyed; the entry stays in the list
            // and takes no space.
            if (!control)
                continue;
            if (align == TAlign::Left) {
                control->setGeometry(left, 0, control->width(), parent->height());
                left += control->width();
            }
        }
        for (const auto &[control, align] : controls)
            if (control && align == TAlign::Client)
                control->setGeometry(left, 0, parent->width() - left, parent->height());
    }
    QWidget *parent;
    QList<QPair<QPointer<QWidget>, TAlign>> controls;
};
} // namespace

// The control must already have a parent. Call this once per control: each call appends an entry,
// and a Left control listed twice would take its width twice.
void AlignControl(QWidget *control, TAlign align)
{
    QWidget *parent = control->parentWidget();
    // Aligner has no Q_OBJECT, so it is looked up as a plain QObject and cast. Only direct
    // children count, or the aligner of a nested widget could be taken.
    auto *aligner = dynamic_cast<Aligner *>(parent->findChild<QObject *>(QStringLiteral("aligner"), Qt::FindDirectChildrenOnly));
    if (!aligner)
        aligner = new Aligner(parent);
    aligner->add(control, align);
}

TShape::TShape(QWidget *parent) : QWidget(parent) {}

void TShape::SetBrushColor(TColor color)
{
    m_brush = color;
    update();
}

void TShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_brush));
    // The outline as filled one-pixel bands: a pen's outline falls between device pixels at
    // other pixel ratios and blurs.
    const QRect r = rect();
    // right() and bottom() of a QRect are its last column and row, so these bands lie inside the
    // widget.
    for (const QRect &edge : {QRect(r.left(), r.top(), r.width(), 1), QRect(r.left(), r.bottom(), r.width(), 1),
                              QRect(r.left(), r.top(), 1, r.height()), QRect(r.right(), r.top(), 1, r.height())})
        p.fillRect(edge, Qt::black);
}

TPanel::TPanel(QWidget *parent) : QWidget(parent) { SetControlColor(this, clBtnFace); }
void TPanel::SetBevelInner(TPanelBevel bevel) { m_inner = bevel; update(); }
void TPanel::SetBevelOuter(TPanelBevel bevel) { m_outer = bevel; update(); }
// The minimum is 1, so a bevel is hidden with TPanelBevel::None and not with a width of 0.
void TPanel::SetBevelWidth(int width) { m_bevelWidth = qMax(1, width); update(); }
void TPanel::SetBorderWidth(int width) { m_borderWidth = qMax(0, width); update(); }
void TPanel::SetColor(TColor color) { SetControlColor(this, color); }

// Draws width nested one-pixel rings and shrinks r past each, which leaves the caller the area
// inside the bevel; None leaves r as it is.
static void drawBevel(QPainter &p, QRect &r, TPanelBevel bevel, int width)
{
    if (bevel == TPanelBevel::None)
        return;
    const QColor light = toQColor(clBtnHighlight);
    const QColor dark = toQColor(clBtnShadow);
    const QColor &topLeft = bevel == TPanelBevel::Raised ? light : dark;
    const QColor &bottomRight = bevel == TPanelBevel::Raised ? dark : light;
    for (int i = 0; i < width; ++i) {
        p.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        p.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        p.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        p.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QRect r = rect();
    drawBevel(p, r, m_outer, m_bevelWidth);
    // In a panel of 100 by 40 with bevel width 2 and border width 3, the outer bevel leaves 96 by
    // 36 and the border 90 by 30, where the inner bevel starts.
    r.adjust(m_borderWidth, m_borderWidth, -m_borderWidth, -m_borderWidth);
    drawBevel(p, r, m_inner, m_bevelWidth);
}

void Uncheck(QRadioButton *button)
{
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Exclusive again, so that checking a sibling later unchecks this button.
    button->setAutoExclusive(true);
}

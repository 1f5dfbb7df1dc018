#pragma once
// Small stand-ins for the plain controls of the window: the filled rectangle shape, the bevelled
// panel, colour and alignment helpers.
#include "platform/colors.h"

#include <QFont>
#include <QWidget>

// The face and pixel height of a designed font.
QFont DesignFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false, bool underline = false);

// Sets the colour a plain control fills its background with.
void SetControlColor(QWidget *control, TColor color);
TColor ControlColor(const QWidget *control);
// Sets the colour of a control's text.
void SetFontColor(QWidget *control, TColor color);

// Keeps a control aligned in its parent as the parent resizes: on the left with a fixed width, or
// filling what the left-aligned siblings leave (in the order they were aligned).
enum class TAlign { Left, Client };
void AlignControl(QWidget *control, TAlign align);

class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget *parent = nullptr);
    void SetBrushColor(TColor color);
    TColor BrushColor() const { return m_brush; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TColor m_brush = clWhite;
};

enum class TPanelBevel { None, Lowered, Raised };

class TPanel : public QWidget {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
    void SetBevelInner(TPanelBevel bevel);
    void SetBevelOuter(TPanelBevel bevel);
    void SetBevelWidth(int width);
    void SetBorderWidth(int width);
    void SetColor(TColor color);
    TColor Color() const { return ControlColor(this); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    TPanelBevel m_inner = TPanelBevel::None;
    TPanelBevel m_outer = TPanelBevel::Raised;
    int m_bevelWidth = 1;
    int m_borderWidth = 0;
};

// Unchecks a radio button; Qt's exclusive radio buttons otherwise refuse to be left all unchecked.
class QRadioButton;
void Uncheck(QRadioButton *button);

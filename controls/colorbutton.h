#pragma once
// The window's command button, drawn entirely by itself: a face in any colour, a bevel of any
// thickness shaded from that colour, a caption in one of nine places with an optional raised or
// lowered look, an optional picture, and with bsMultiState a toggle whose down state is Value.
// It takes the focus by Tab or from the program, never from a mouse press, and answers the
// accelerator its caption marks with "&" from anywhere in its window, hidden pages included.
#include "controls/colorbutton_types.h"
#include "platform/colors.h"

#include <QImage>
#include <QWidget>

class QPainter;
namespace ColorButton {
struct ButtonGeometry;
}

class TColorButton : public QWidget {
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);
    ~TColorButton() override;

    ColorButton::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(ColorButton::TAlignment alignment);
    ColorButton::TButtonBevel BevelStyle() const { return FBevelStyle; }
    void SetBevelStyle(ColorButton::TButtonBevel style);
    // Never below 1.
    int BevelSize() const { return FBevelSize; }
    void SetBevelSize(int size);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    // Writing the face colour always derives the shades anew and repaints, even when unchanged.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    // The caption's colour (Qt's fonts carry none).
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor color);
    ColorButton::TFontStyle FontStyle() const { return FFontStyle; }
    void SetFontStyle(ColorButton::TFontStyle style);
    // The button's own picture; contents loaded into it directly show at the next repaint.
    QImage &Picture() { return FPicture; }
    const QImage &Picture() const { return FPicture; }
    // Copies the given picture's contents into the button's own.
    void SetPicture(const QImage &picture);
    // Never below 0.
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing);
    ColorButton::TButtonStyle Style() const { return FStyle; }
    void SetStyle(ColorButton::TButtonStyle style);
    bool TabStop() const;
    void SetTabStop(bool on);
    // Down, for a multi-state button; writing it does nothing without bsMultiState.
    bool Value() const { return FState == ColorButton::bsDown; }
    void SetValue(bool down);
    ColorButton::TButtonState State() const { return FState; }
    // The character after the caption's last single "&", or a null character.
    QChar Accelerator() const;

    // The stored properties have all been applied: take the state from Enabled and derive the
    // shades from the face colour.
    void Loaded();
    // Fires clicked (the OnClick event).
    void Click();
    // A character the window offers to its buttons (Alt with a character, or a character typed on
    // a button). Clicks and answers true when it is this button's accelerator and the button is
    // enabled, whether or not the button is showing.
    bool DialogChar(QChar character);

signals:
    void clicked();
    void doubleClicked();
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // A handler that sets the key to 0 keeps the button from acting on it.
    void keyDown(int &key, Qt::KeyboardModifiers modifiers);
    void keyUp(int &key, Qt::KeyboardModifiers modifiers);
    // A handler that sets the character to a null character keeps it from being offered as an
    // accelerator.
    void keyPress(QChar &character);
    void entered();
    void exited();

protected:
    // Draws the whole control: bevel, focus rectangle, picture, caption.
    virtual void Paint(QPainter &canvas);
    virtual void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    virtual void KeyDown(int &key, Qt::KeyboardModifiers modifiers);
    virtual void KeyUp(int &key, Qt::KeyboardModifiers modifiers);
    virtual void DoEnter();
    virtual void DoExit();

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    // Stores a property's new value and repaints; an unchanged value changes nothing.
    template <class T>
    bool ChangeProperty(T &field, const T &value)
    {
        if (field == value)
            return false;
        field = value;
        repaint();
        return true;
    }

    struct CaptionPass {
        int dx;
        int dy;
        TColor color;
    };

    void ApplyPressRule();
    void SetState(ColorButton::TButtonState state);
    void TakeStateFromEnabled();
    void DeriveShades();
    void ApplyAutoSize();
    // Where the pointer of a mouse event is: the press that began a left click captures the
    // mouse; without that capture only events over the button reach it.
    bool ReachesButton(const QMouseEvent *event) const;
    void PassOnTypedCharacter(QKeyEvent *event);
    void DrawBevel(QPainter &canvas) const;
    void DrawPicture(QPainter &canvas) const;
    void DrawCaption(QPainter &canvas) const;
    void DrawCaptionPass(QPainter &canvas, const QString &caption, const CaptionPass &pass) const;
    QVector<CaptionPass> CaptionPasses() const;
    ColorButton::ButtonGeometry Geometry() const;

    ColorButton::TAlignment FAlignment = ColorButton::alMiddleCenter;
    ColorButton::TButtonBevel FBevelStyle = ColorButton::bbRaised;
    int FBevelSize = 2;
    TColor FColor = clBtnFace;
    TColor FShadowColor = clBtnShadow;
    TColor FHighlightColor = clBtnHighlight;
    QImage FPicture;
    int FSpacing = 2;
    ColorButton::TButtonStyle FStyle = ColorButton::DefaultButtonStyle;
    ColorButton::TFontStyle FFontStyle = ColorButton::fnNormal;
    bool FFocused = false;
    ColorButton::TButtonState FState = ColorButton::bsUp;

    QString FCaption;
    TColor FFontColor = clWindowText;
    // A left press on the button: its release inside clicks.
    bool FClickPending = false;
    bool FMouseCaptured = false;
    bool FPainting = false;
};

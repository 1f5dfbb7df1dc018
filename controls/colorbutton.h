#pragma once
// Placeholder for the bevelled colour button; keeps the interface the window uses.
#include "platform/colors.h"

#include <QWidget>

class TColorButton : public QWidget {
    Q_OBJECT
public:
    explicit TColorButton(QWidget *parent = nullptr);
    void SetCaption(const QString &caption);
    QString Caption() const { return m_caption; }
    void SetColor(TColor color);
    TColor Color() const { return m_color; }
    void SetBevelSize(int size);
    int BevelSize() const { return m_bevelSize; }
    void SetFontColor(TColor color);
    void Loaded();
    void Click();

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QString m_caption;
    TColor m_color = clBtnFace;
    TColor m_fontColor = clWindowText;
    int m_bevelSize = 2;
};

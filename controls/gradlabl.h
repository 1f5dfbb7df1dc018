#pragma once
// Placeholder for the outlined, shadowed title label; keeps the interface the window uses.
#include "platform/colors.h"

#include <QWidget>

enum TTextureType { TyBitmap, TyGradient, TyOutline };

class TGradLabel : public QWidget {
    Q_OBJECT
public:
    explicit TGradLabel(QWidget *parent = nullptr);
    void SetCaption(const QString &caption);
    QString Caption() const { return m_caption; }
    void SetFontColor(TColor color);
    TColor FontColor() const { return m_fontColor; }
    void SetBorder(bool on);
    void SetBorderColor(TColor color);
    void SetShadow(bool on);
    void SetShadowColor(TColor color);
    void SetShadowDeep(int deep);
    void SetStarTColor(TColor color);
    void SetEndColor(TColor color);
    void SetTxType(TTextureType type);
    void Loaded();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QString m_caption;
    TColor m_fontColor = clWindowText;
};

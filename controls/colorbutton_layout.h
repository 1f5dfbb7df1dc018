#pragma once
// Where a colour button's parts go: the bevel's interior, the focus rectangle, the content box, the
// caption's text rectangle and the picture's rectangle, for a button of Width x Height with bevel
// thickness Bevel and gap Spacing between bevel and content.
#include "controls/colorbutton_types.h"
#include "platform/gdi.h"

#include <QSize>

namespace ColorButton {

struct ButtonGeometry {
    int Width = 0;
    int Height = 0;
    int Bevel = 0;
    int Spacing = 0;

    // Bevel plus spacing: how far the content box lies inside the control's edge.
    int Inset() const;
    // What the bevel leaves free; with bbNone the whole control.
    Gdi::TRect Interior(TButtonBevel bevel) const;
    // One pixel outside the content box when there is a bevel.
    Gdi::TRect FocusRect(TButtonBevel bevel) const;
    Gdi::TRect ContentBox() const;
    // The caption's text rectangle for a laid-out text height. A middle-row caption is centred
    // on the height less one bevel, so it sits about half a bevel above the true centre.
    Gdi::TRect CaptionRect(TAlignment alignment, int textHeight) const;
    // The picture takes the side opposite the caption, unless it is stretched or centred.
    Gdi::TRect PictureRect(QSize picture, TButtonStyle style, TAlignment alignment) const;
};

// DrawText's format for a caption of this style and alignment.
unsigned CaptionFormat(TButtonStyle style, TAlignment alignment);

} // namespace ColorButton

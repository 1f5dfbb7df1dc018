#pragma once
// The colour button's own enumerations and its style set. TAlignment, TFontStyle and TButtonState
// are the button's, not Qt's or the font's: they live in their own namespace so that they never mix.
#include <cstdint>
#include <initializer_list>

namespace ColorButton {

enum TAlignment : std::uint8_t {
    alTopLeft,
    alTopCenter,
    alTopRight,
    alMiddleLeft,
    alMiddleCenter,
    alMiddleRight,
    alBottomLeft,
    alBottomCenter,
    alBottomRight,
};
// Row 0 is the top, 1 the middle, 2 the bottom; column 0 is the left, 1 the centre, 2 the right.
constexpr int AlignmentRow(TAlignment alignment) { return alignment / 3; }
constexpr int AlignmentColumn(TAlignment alignment) { return alignment % 3; }

enum TButtonBevel : std::uint8_t { bbLowered, bbNone, bbRaised };

enum TFontStyle : std::uint8_t { fnNormal, fnRaised, fnLowered };

enum TButtonStyles : std::uint8_t { bsAutoSize, bsCenter, bsStretch, bsShowFocus, bsSpeedKey, bsMultiState, bsMultiLine };

enum TButtonState : std::uint8_t { bsUp, bsDown, bsDisabled };

// A set of TButtonStyles in one byte, bit n standing for member n.
class TButtonStyle {
public:
    constexpr TButtonStyle() = default;
    constexpr TButtonStyle(std::initializer_list<TButtonStyles> members)
    {
        for (TButtonStyles member : members)
            m_bits = std::uint8_t(m_bits | Bit(member));
    }
    static constexpr TButtonStyle FromByte(std::uint8_t bits)
    {
        TButtonStyle style;
        style.m_bits = bits;
        return style;
    }
    constexpr std::uint8_t Byte() const { return m_bits; }
    constexpr bool Contains(TButtonStyles member) const { return (m_bits & Bit(member)) != 0; }
    constexpr TButtonStyle With(TButtonStyles member) const { return FromByte(std::uint8_t(m_bits | Bit(member))); }
    constexpr TButtonStyle Without(TButtonStyles member) const { return FromByte(std::uint8_t(m_bits & ~Bit(member))); }
    constexpr bool operator==(TButtonStyle other) const { return m_bits == other.m_bits; }
    constexpr bool operator!=(TButtonStyle other) const { return m_bits != other.m_bits; }

private:
    static constexpr std::uint8_t Bit(TButtonStyles member) { return std::uint8_t(1u << member); }
    std::uint8_t m_bits = 0;
};

// What a button gets when nothing else is stored: centred picture, focus rectangle, "&" prefixes,
// wrapped caption (the byte $5A).
constexpr TButtonStyle DefaultButtonStyle{bsCenter, bsShowFocus, bsSpeedKey, bsMultiLine};

} // namespace ColorButton

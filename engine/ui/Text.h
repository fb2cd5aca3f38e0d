#pragma once
#include "engine/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Font;

/// UTF-8 text inside its RectTransform: font, size in canvas units, one of nine anchors, word wrapping,
/// line spacing and an optional best fit that shrinks the size until the text fits.
class Text : public Graphic {
public:
    enum class Anchor {
        UpperLeft,
        UpperCenter,
        UpperRight,
        MiddleLeft,
        MiddleCenter,
        MiddleRight,
        LowerLeft,
        LowerCenter,
        LowerRight
    };
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    /// Width of one line of text in the same units as the wrap width.
    using MeasureFn = std::function<float(std::string_view)>;

    static void Register(Registry& r);

    const std::string& GetText() const { return _text; }
    /// Replaces the text shown.
    void SetText(const std::string& s) { _text = s; }
    const std::shared_ptr<Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<Font> f) { _font = std::move(f); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    Anchor Alignment() const { return _alignment; }
    void SetAlignment(Anchor a) { _alignment = a; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float s) { _lineSpacing = s; }
    void SetHorizontalOverflow(HorizontalOverflow o) { _horizontalOverflow = o; }
    void SetVerticalOverflow(VerticalOverflow o) { _verticalOverflow = o; }
    bool BestFit() const { return _bestFit; }
    void SetBestFit(bool on, int minSize, int maxSize);

    /// Breaks text into lines no wider than `maxWidth` (0: only at line breaks), between words where it can
    /// and between characters inside a word too long for a line; a paragraph does not end on one word alone
    /// when the word before it fits beside it.
    static std::vector<std::string> WrapLines(std::string_view text, float maxWidth,
                                              const MeasureFn& measure);

    /// The lines and the font size (canvas units) the text is drawn with, measured through `painter`.
    struct Layout {
        std::vector<std::string> lines;
        int fontSize = 0;
    };
    Layout ComputeLayout(UiPainter& painter) const;
    void Draw(UiPainter& painter, float groupAlpha) const override;

private:
    Layout LayoutAt(UiPainter& painter, int size, float pixelScale, float width) const;
    Layout ComputeUncached(UiPainter& painter) const;

    /// What the last layout was computed from; the same inputs reuse it.
    struct LayoutKey {
        std::string text;
        const Font* font = nullptr;
        int fontSize = 0;
        float scale = 0;
        Vec2 size;
        int flags = 0;
        float lineSpacing = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    mutable LayoutKey _layoutKey;
    mutable Layout _layout;
    mutable bool _hasLayout = false;

    std::string _text;
    std::shared_ptr<Font> _font;
    int _fontSize = 14;
    Anchor _alignment = Anchor::UpperLeft;
    HorizontalOverflow _horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow _verticalOverflow = VerticalOverflow::Truncate;
    float _lineSpacing = 1;
    bool _underline = false; // a link
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
};

} // namespace eng

/*
 * Breaks a string into lines, picks a font size and draws the lines inside the object's rectangle.
 * Draw asks ComputeLayout, which reuses the last layout while its inputs are unchanged and
 * otherwise goes through ComputeUncached, LayoutAt and WrapLines. Font sizes and the rectangle are
 * in canvas units, while measuring happens in pixels, so widths are multiplied by the pixel scale
 * before they are compared.
 */
#include "engine/ui/Text.h"

#include "engine/data/Registry.h"
#include "engine/render/Font.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Text::Register(Registry& r) {
    r.Add<Text>("Text")
        .Base<Graphic>()
        .Field("text", &Text::_text)
        .Field("font", &Text::_font)
        .Field("fontSize", &Text::_fontSize)
        .Enum("alignment", &Text::_alignment,
              {{"UpperLeft", Anchor::UpperLeft},
               {"UpperCenter", Anchor::UpperCenter},
               {"UpperRight", Anchor::UpperRight},
               {"MiddleLeft", Anchor::MiddleLeft},
               {"MiddleCenter", Anchor::MiddleCenter},
               {"MiddleRight", Anchor::MiddleRight},
               {"LowerLeft", Anchor::LowerLeft},
               {"LowerCenter", Anchor::LowerCenter},
               {"LowerRight", Anchor::LowerRight}})
        .Enum("horizontalOverflow", &Text::_horizontalOverflow,
              {{"Wrap", HorizontalOverflow::Wrap}, {"Overflow", HorizontalOverflow::Overflow}})
        .Enum("verticalOverflow", &Text::_verticalOverflow,
              {{"Truncate", VerticalOverflow::Truncate}, {"Overflow", VerticalOverflow::Overflow}})
        .Field("lineSpacing", &Text::_lineSpacing)
        .Field("underline", &Text::_underline)
        .Field("bestFit", &Text::_bestFit)
        .Field("minSize", &Text::_minSize)
        .Field("maxSize", &Text::_maxSize)
        .Method("SetText", &Text::SetText)
        .Method("SetFontSize", &Text::SetFontSize);
}

void Text::SetBestFit(bool on, int minSize, int maxSize) {
    _bestFit = on;
    _minSize = minSize;
    _maxSize = maxSize;
}

namespace {

/// Length of the UTF-8 sequence starting with byte `c`.
size_t SequenceLength(unsigned char c) {
    // The leading bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx
    // is 4. Other bytes, such as a stray continuation byte, count as 1 so that a scan still moves
    // forward.
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xe) return 3;
    if ((c >> 3) == 0x1e) return 4;
    return 1;
}

// Fills lines greedily, word by word, then evens out the last two. An empty paragraph still gives
// one empty line, which keeps blank lines in the text.
void WrapParagraph(std::string_view para, float maxWidth, const Text::MeasureFn& measure,
                   std::vector<std::string>& out) {
    // Lines before this index belong to earlier paragraphs and must not lend a word to this one's
    // last line.
    const size_t first = out.size();
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t end = para.find(' ', i);
        if (end == std::string_view::npos) end = para.size();
        std::string_view word = para.substr(i, end - i);
        i = end + 1;
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        // The first word of a line is taken whatever its width; the cutting below deals with one
        // that is too wide.
        if (line.empty() || measure(candidate) <= maxWidth) {
            line = std::move(candidate);
        } else {
            out.push_back(line);
            line = std::string(word);
        }
        // A word wider than a whole line is cut between characters. Each cut measures only the piece it cuts
        // (growing it a character at a time up to the width), never the rest, so a long word costs its length
        // times a line's, not its length squared.
        if (measure(line) > maxWidth) {
            std::string_view rest(line);
            // A single character is never cut, even when it is wider than the line. At 10 pixels a
            // character and a width of 30, "abcdefgh" gives "abc" and "def", and "gh" stays as the
            // start of the next line.
            while (rest.size() > SequenceLength(rest[0])) {
                size_t cut = 0;
                bool over = false;
                for (size_t p = 0; p < rest.size();) {
                    size_t next = std::min(rest.size(), p + SequenceLength(rest[p]));
                    // The cut > 0 test lets the first character through unmeasured, so each piece
                    // removes something and the loop ends.
                    if (cut > 0 && measure(rest.substr(0, next)) > maxWidth) {
                        over = true;
                        break;
                    }
                    cut = p = next;
                }
                // The whole rest fits, so it stays open for the words that follow.
                if (!over) break;
                out.emplace_back(rest.substr(0, cut));
                rest.remove_prefix(cut);
            }
            line = std::string(rest);
        }
    }
    out.push_back(line);
    // A word left alone on the last line ("skip this / room") takes the word before it along, when the
    // two fit and that word is not alone on its own line too.
    if (out.size() - first < 2 || out.back().find(' ') != std::string::npos) return;
    std::string& previous = out[out.size() - 2];
    const size_t space = previous.rfind(' ');
    if (space == std::string::npos) return;
    std::string last = previous.substr(space + 1) + " " + out.back();
    if (measure(last) > maxWidth) return;
    // Cutting at the space drops the space along with the word that moved down.
    previous.resize(space);
    out.back() = std::move(last);
}

} // namespace

std::vector<std::string> Text::WrapLines(std::string_view text, float maxWidth, const MeasureFn& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view para =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Text with CR LF line ends would otherwise keep a carriage return at the end of each
        // line.
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        if (maxWidth > 0)
            WrapParagraph(para, maxWidth, measure, lines);
        else
            lines.emplace_back(para);
        // Text that ends in a line break gets one more, empty line, and empty text gives a single
        // empty line.
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

Text::Layout Text::LayoutAt(UiPainter& painter, int size, float pixelScale, float width) const {
    TextStyle style;
    style.font = _font;
    style.size = float(size) * pixelScale;
    // Zero tells WrapLines to break at line breaks alone.
    float maxWidth = _horizontalOverflow == HorizontalOverflow::Wrap ? width * pixelScale : 0;
    Layout l;
    l.fontSize = size;
    l.lines = WrapLines(_text, maxWidth, [&](std::string_view s) { return painter.MeasureText(s, style).x; });
    return l;
}

Text::Layout Text::ComputeLayout(UiPainter& painter) const {
    eng::Rect r = GetRectTransform().Rect();
    // Holds what line breaking and size depend on. Alignment, colour, underline and vertical
    // overflow are left out because they matter to Draw alone; a new setting that affects the
    // layout must be added here. The flags pack best fit in bit 0, horizontal overflow in bit 1,
    // the minimum size from bit 2 and the maximum from bit 12.
    LayoutKey key{
        _text,       _font.get(),
        _fontSize,   UiPainter::PixelScale(GetTransform()),
        {r.w, r.h},  (_bestFit ? 1 : 0) | int(_horizontalOverflow) << 1 | _minSize << 2 | _maxSize << 12,
        _lineSpacing};
    if (!_hasLayout || !(key == _layoutKey)) {
        _layout = ComputeUncached(painter);
        _layoutKey = std::move(key);
        _hasLayout = true;
    }
    return _layout;
}

Text::Layout Text::ComputeUncached(UiPainter& painter) const {
    eng::Rect r = GetRectTransform().Rect();
    float scale = UiPainter::PixelScale(GetTransform());
    // A transform scaled to nothing would give a font size of zero, so the layout is worked out at
    // scale 1.
    if (scale <= 0) scale = 1;
    if (!_bestFit) return LayoutAt(painter, _fontSize, scale, r.w);
    auto fits = [&](const Layout& l) {
        // Three lines at size 20 and spacing 1 need 60 units, so they fail in a height of 50. The
        // small margin absorbs rounding.
        if (l.lines.size() * l.fontSize * _lineSpacing > r.h + 0.01f) return false;
        // Wrapped lines were already broken to the width, so just unwrapped ones are measured
        // against it.
        if (_horizontalOverflow == HorizontalOverflow::Overflow) {
            TextStyle style;
            style.font = _font;
            style.size = float(l.fontSize) * scale;
            for (auto& line : l.lines)
                if (painter.MeasureText(line, style).x > r.w * scale + 0.01f) return false;
        }
        return true;
    };
    int lo = std::max(1, _minSize), hi = std::max(lo, _maxSize);
    // The smallest size is the answer when nothing larger fits, even if it does not fit either.
    Layout best = LayoutAt(painter, lo, scale, r.w);
    while (lo < hi) {
        // Rounding up is needed for the search to end: with 10 and 11 left, rounding down would
        // try 10 again and again. From 10 to 40 the first try is 25, and if that fits the next is
        // 33.
        int mid = (lo + hi + 1) / 2;
        Layout l = LayoutAt(painter, mid, scale, r.w);
        if (fits(l)) {
            lo = mid;
            best = std::move(l);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

void Text::Draw(UiPainter& painter, float groupAlpha) const {
    Color color = FinalColor(groupAlpha);
    if (_text.empty() || color.a <= 0) return;
    Layout layout = ComputeLayout(painter);
    eng::Rect r = GetRectTransform().Rect();
    float lineH = float(layout.fontSize) * _lineSpacing;
    // Relies on the order of Anchor, three columns to a row: MiddleRight is 5, so column 2 and row
    // 1.
    int column = int(_alignment) % 3, row = int(_alignment) / 3;
    float block = lineH * float(layout.lines.size());
    // Y grows upwards, and this is the upper edge of the block of lines. For a rectangle at y 0
    // with height 100 and a block of 40, it is 100 for upper, 70 for middle and 40 for lower.
    float top = row == 0 ? r.y + r.h : row == 1 ? r.y + (r.h + block) * 0.5f : r.y + block;
    TextStyle style;
    style.font = _font;
    style.size = float(layout.fontSize) * UiPainter::PixelScale(GetTransform());
    style.color = color;
    style.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    style.valign = TextVAlign::Middle;
    style.underline = _underline;
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        Rect box{r.x, top - lineH * float(i + 1), r.w, lineH};
        // Truncation drops whole lines; one that sticks out at the top or bottom is left out, not
        // clipped.
        bool inside = box.y >= r.y - 0.01f && box.y + box.h <= r.y + r.h + 0.01f;
        if (_verticalOverflow == VerticalOverflow::Truncate && !inside) continue;
        // A blank line has already taken its height through the index.
        if (layout.lines[i].empty()) continue;
        painter.DrawText(layout.lines[i], style, UiPainter::Place(GetTransform(), box, color));
    }
}

} // namespace eng

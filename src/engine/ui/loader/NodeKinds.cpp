// One reader for each element of the layout format. Each returns a maker that holds what it read.
#include <map>

#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RadialProgress.h"
#include "engine/ui/Button.h"
#include "engine/ui/Digits.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Slider.h"
#include "engine/ui/loader/NodePlan.h"

namespace engine {
namespace {

// Larger values are not cut down to these limits: number rejects them, and the style's default
// stands.
constexpr float kLargestFont = 256;
constexpr float kWidestOutline = 32;

// The kind whose nodes are a T that `setUp` has dressed.
template <class T, class SetUp>
NodeKind kindOf(SetUp setUp) {
    // setUp is copied into the maker and runs once for each node made, which may be after the
    // reading function has returned, so it must own what it captures and not refer to the reader.
    return {[setUp] {
        auto node = make<T>();
        setUp(*node);
        return node;
    }};
}

// A picture that a widget takes by name. Holding its frame keeps it loaded for as long as the plan.
struct Picture {
    Picture(AttributeReader& attributes, std::string_view attribute)
        : name(attributes.text(attribute)), frame(spriteFrames().picture(name)) {}

    // Declared before the frame because the frame's initializer looks the picture up by this name.
    std::string name;
    Ref<SpriteFrame> frame;
};

// The attributes shared by sprites and the kinds built on them. It is read once and then called on
// each new node, either as the whole setUp, as for Sprite, or as its first step.
struct SpriteLook {
    explicit SpriteLook(AttributeReader& attributes)
        : frame(spriteFrames().picture(attributes.text("image"))),
          flipX(attributes.flag("flipX").value_or(false)),
          flipY(attributes.flag("flipY").value_or(false)) {}

    void operator()(Sprite& sprite) const {
        sprite.setFrame(frame);
        sprite.setFlipX(flipX);
        sprite.setFlipY(flipY);
    }

    Ref<SpriteFrame> frame;
    bool flipX;
    bool flipY;
};

// What a label shows and how. It also serves the runs of a rich text and the title of a button.
struct Wording {
    explicit Wording(AttributeReader& attributes) : word(attributes.text("word")), literal(attributes.text("text")) {
        style.font = attributes.text("font");
        // Each fallback is the style's own default, so a missing or rejected attribute changes
        // nothing.
        style.fontSize = attributes.number("fontSize", 1, kLargestFont).value_or(style.fontSize);
        style.color = attributes.color("color").value_or(style.color);
        style.outline = attributes.number("outline", 0, kWidestOutline).value_or(style.outline);
        style.outlineColor = attributes.color("outlineColor").value_or(style.outlineColor);
    }

    // Called when a node is made, not when the layout is read, so one plan gives the words of
    // whatever lookup is set at that time. A word wins over a literal text, and without a lookup
    // the word itself is shown.
    std::string text() const {
        if (word.empty()) return literal;
        return wordLookup() ? wordLookup()(word) : word;
    }
    // With no word or text, a style that merely spells out the defaults counts as blank as well.
    bool isBlank() const { return word.empty() && literal.empty() && style == TextStyle{}; }
    void operator()(Label& label) const {
        label.setStyle(style);
        label.setText(text());
    }

    std::string word;
    std::string literal;
    TextStyle style;
};

Insets readSlice(AttributeReader& attributes) {
    return attributes.insets("slice").value_or(Insets{});
}

float readPercent(AttributeReader& attributes, float fallback) {
    return attributes.number("percent", 0, 100).value_or(fallback);
}

Axis readAxis(AttributeReader& attributes) {
    // The names stand in the order of Axis, because choice casts the index; a missing direction
    // gives Vertical.
    return attributes.choice<Axis>("direction", {"vertical", "horizontal"});
}

NodeKind readNode(AttributeReader&) {
    return {make<Node>};
}

NodeKind readSprite(AttributeReader& attributes) {
    return kindOf<Sprite>(SpriteLook(attributes));
}

NodeKind readImage(AttributeReader& attributes) {
    return kindOf<Image>([look = SpriteLook(attributes), slice = readSlice(attributes)](Image& image) {
        look(image);
        image.setSlice(slice);
    });
}

NodeKind readColorLayer(AttributeReader& attributes) {
    const Color fill = attributes.color("color").value_or(kBlack);
    return kindOf<ColorLayer>([fill](ColorLayer& layer) { layer.setFill(fill); });
}

NodeKind readClip(AttributeReader& attributes) {
    const bool inverted = attributes.flag("inverted").value_or(false);
    const float threshold = attributes.number("threshold", 0, 1).value_or(0);
    NodeKind kind = kindOf<ClippingNode>([=](ClippingNode& clip) {
        clip.setInverted(inverted);
        clip.setAlphaThreshold(threshold);
    });
    // The first child serves as the stencil. It is hidden and still added as a child, which makes
    // children() non-empty and lets the following ones in as plain content. The cast holds because
    // this adopt is paired with a maker of ClippingNode.
    kind.adopt = [](Node& clip, Ref<Node> child) {
        if (clip.children().empty()) {
            child->setVisible(false);
            static_cast<ClippingNode&>(clip).setStencil(child);
        }
        clip.addChild(std::move(child));
    };
    return kind;
}

NodeKind readRadial(AttributeReader& attributes) {
    const float percent = readPercent(attributes, 0);
    return kindOf<RadialProgress>([look = SpriteLook(attributes), percent](RadialProgress& radial) {
        look(radial);
        radial.setPercent(percent);
    });
}

NodeKind readText(AttributeReader& attributes) {
    // Both lists must follow the order of their enumerators, and the first name is the default.
    const auto align = attributes.choice<Align>("align", {"left", "centre", "right"});
    const auto verticalAlign = attributes.choice<VerticalAlign>("valign", {"top", "centre", "bottom"});
    return kindOf<Text>([=, wording = Wording(attributes)](Text& text) {
        wording(text);
        text.setAlign(align);
        text.setVerticalAlign(verticalAlign);
    });
}

NodeKind readDigits(AttributeReader& attributes) {
    const Picture strip(attributes, "image");
    const Size cell = attributes.size("cell").value_or(Size{});
    const std::string first = attributes.text("first");
    const std::string text = attributes.text("text");
    const float spacing = attributes.number("spacing").value_or(0);
    return kindOf<Digits>([=](Digits& digits) {
        // Using strip.name captures the whole Picture, so the maker holds the frame as well as the
        // name. Only the first character of the "first" attribute counts: "A1" gives A.
        digits.setStrip(strip.name, cell, first.empty() ? '0' : first.front());
        digits.setSpacing(spacing);
        digits.setText(text);
    });
}

NodeKind readRichText(AttributeReader& attributes) {
    std::vector<Wording> runs;
    for (const XmlElement element : attributes.element().children("Run")) {
        // Each Run has its own reader and is checked for unread attributes here, since the
        // parent's reader knows only the parent's attributes.
        AttributeReader run(element, attributes.path());
        runs.emplace_back(run);
        run.complainOfUnread();
    }
    const float width = attributes.number("width", 0).value_or(0);
    return kindOf<RichText>([=](RichText& text) {
        text.setWrapWidth(width);
        // The words are looked up afresh for each node.
        for (const Wording& run : runs) text.append({run.text(), run.style});
    });
}

NodeKind readWidget(AttributeReader& attributes) {
    const bool touchable = attributes.flag("touchable").value_or(false);
    const bool clips = attributes.flag("clip").value_or(false);
    return kindOf<Widget>([=](Widget& widget) {
        widget.setTouchable(touchable);
        widget.setClipping(clips);
    });
}

NodeKind readButton(AttributeReader& attributes) {
    const Picture normal(attributes, "image");
    const Picture pressed(attributes, "pressed");
    const Picture disabled(attributes, "disabled");
    const Insets slice = readSlice(attributes);
    const bool enabled = attributes.flag("enabled").value_or(true);
    const Wording title(attributes);
    const Vec2 titleOffset = attributes.pair("titleOffset").value_or(Vec2{0});
    return kindOf<Button>([=](Button& button) {
        button.setImages(normal.name, pressed.name, disabled.name);
        button.setSlice(slice);
        button.setEnabled(enabled);
        button.setTitleOffset(titleOffset);
        // Without any wording the title is not asked for here, so the button's own title stays as
        // it is.
        if (!title.isBlank()) title(button.title());
    });
}

NodeKind readLoadingBar(AttributeReader& attributes) {
    const Insets slice = readSlice(attributes);
    // Full unless told otherwise, unlike the radial and the slider, which start at 0.
    const float percent = readPercent(attributes, 100);
    const auto direction = attributes.choice<LoadingBar::Direction>("direction", {"right", "left", "up"});
    return kindOf<LoadingBar>([=, look = SpriteLook(attributes)](LoadingBar& bar) {
        look(bar);
        bar.setSlice(slice);
        bar.setPercent(percent);
        bar.setDirection(direction);
    });
}

NodeKind readSlider(AttributeReader& attributes) {
    const Picture track(attributes, "image");
    const Picture fill(attributes, "fill");
    const Picture knob(attributes, "knob");
    const Insets slice = readSlice(attributes);
    // The slider holds whole numbers, and the cast cuts the fraction off: 49.9 becomes 49.
    const auto percent = static_cast<int>(readPercent(attributes, 0));
    return kindOf<Slider>([=](Slider& slider) {
        // The track also gives the slider its size if it has none yet.
        slider.setImages(track.name, fill.name, knob.name);
        slider.setSlice(slice);
        slider.setPercent(percent);
    });
}

NodeKind readScrollView(AttributeReader& attributes) {
    const Axis axis = readAxis(attributes);
    const Size inner = attributes.size("inner").value_or(Size{});
    NodeKind kind = kindOf<ScrollView>([=](ScrollView& view) {
        view.setAxis(axis);
        view.setContentSize(inner);
    });
    // Children go to the content node, not the view itself, so that they move with the scrolling.
    kind.adopt = [](Node& view, Ref<Node> child) {
        static_cast<ScrollView&>(view).content().addChild(std::move(child));
    };
    return kind;
}

NodeKind readListView(AttributeReader& attributes) {
    const Axis axis = readAxis(attributes);
    const float gap = attributes.number("gap").value_or(0);
    NodeKind kind = kindOf<ListView>([=](ListView& list) {
        list.setAxis(axis);
        list.setGap(gap);
    });
    // Children enter as items through addItem rather than addChild, which leaves their handling to
    // the list.
    kind.adopt = [](Node& list, Ref<Node> item) { static_cast<ListView&>(list).addItem(std::move(item)); };
    return kind;
}

NodeKind readPageView(AttributeReader&) {
    // A page view takes no attributes of its own here; its children become pages.
    return {make<PageView>, [](Node& view, Ref<Node> page) { static_cast<PageView&>(view).addPage(std::move(page)); }};
}

}  // namespace

// Picks the reader by the element's name. The table is built on the first call, and its keys are
// views of literals, which last for the whole run. An unknown element is logged and read as a
// plain node, so the caller still gets a kind to work with.
NodeKind NodeKind::read(AttributeReader& attributes) {
    static const std::map<std::string_view, NodeKind (*)(AttributeReader&)> readers{
        {"Layout", readNode},           {"Node", readNode},
        {"Sprite", readSprite},         {"Image", readImage},
        {"ColorLayer", readColorLayer}, {"Clip", readClip},
        {"Radial", readRadial},         {"Text", readText},
        {"Digits", readDigits},         {"RichText", readRichText},
        {"Widget", readWidget},         {"Button", readButton},
        {"LoadingBar", readLoadingBar}, {"Slider", readSlider},
        {"ScrollView", readScrollView}, {"ListView", readListView},
        {"PageView", readPageView},
    };
    const auto found = readers.find(attributes.element().name());
    if (found != readers.end()) return found->second(attributes);
    attributes.complain("unknown element");
    return readNode(attributes);
}

}  // namespace engine

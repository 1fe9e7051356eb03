/*
 * Fills one side of a before-and-after view, building each widget's name from the column's prefix
 * so that the same methods serve both sides. show() writes the icon, name and attributes and
 * leaves the level to showLevel() or highlightLevel(). Attribute rows it has no value for keep
 * their old text, so clear() belongs before showing another piece.
 */
#include "screens/widgets/PieceColumn.h"

#include <fmt/format.h>

#include "config/tables/ItemConfig.h"
#include "config/tables/LanguageConfig.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "shell/widgets/ItemFacts.h"
#include "shell/widgets/ItemIcon.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kIconTag = 50001;
constexpr std::size_t kAttrRows = 3;

}  // namespace

// A column made with "now" looks up part "attr1" as "nowItem_attr1".
Text& PieceColumn::text(const std::string& part) const {
    return view_.need<Text>(side_ + "Item_" + part);
}

// Made on the first call and found again by its tag later, so repeated calls share one icon.
ItemIcon& PieceColumn::icon() const {
    Node& holder = view_.need(side_ + "Parts");
    if (auto* made = holder.child<ItemIcon>(kIconTag)) return *made;
    ItemIcon& icon = holder.add<ItemIcon>();
    icon.setTag(kIconTag);
    icon.setPosition(holder.size().centre());
    icon.clickable = false;
    return icon;
}

void PieceColumn::clear() const {
    icon().setVisible(false);
    // The highlighted line is a child of this text and would stay on show if only the text were
    // emptied.
    text("level").removeAllChildren();
    for (const char* part : {"level", "name", "attr1", "attr2", "attr3"}) text(part).setText({});
}

void PieceColumn::show(const ItemConfig_t& item, const AttrMap& attributes) const {
    icon().setItemConfigID(item.ID, {});
    icon().setVisible(true);
    text("name").setText(item.nameOnOneLine());
    text("name").setColor(item.qualityColor());

    const std::vector<AttrData_t> shown = shownAttributes(attributes);
    for (std::size_t row = 0; row < std::min(shown.size(), kAttrRows); ++row) {
        text(fmt::format("attr{}", row + 1)).setText(attributeCaption(shown[row]) + shown[row].value.getString());
    }
}

void PieceColumn::showLevel(int level) const {
    text("level").setText(fmt::format("{} {} {}", word("layer_Strengthen"), level, word("layer_LV")));
}

void PieceColumn::highlightLevel(int level) const {
    // Neither the holder's plain text nor an earlier line is removed here, so clear() has to come
    // first.
    Text& holder = text("level");
    TextStyle plain = holder.style();
    plain.color = kWhite;
    TextStyle number = plain;
    number.color = kRed;
    RichText& line = holder.add<RichText>(std::vector<TextRun>{
        {word("layer_Strengthen"), plain}, {fmt::format(" {} ", level), number}, {word("layer_LV"), plain}});
    line.setName("line");
    line.setPosition(holder.size().centre());
}

}  // namespace pelmora

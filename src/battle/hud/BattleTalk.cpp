/*
 * Types out dialogue lines one character per update and closes the panel after the last.
 * setTalkStringVec starts the first line and turns updating on; update then grows the shown part
 * of text_ and reveals goText_ at the end. A touch that completes a line only moves bytesShown_
 * and leaves the drawing to the next update.
 */
#include "battle/hud/BattleTalk.h"

#include <cmath>
#include <utility>

#include "config/tables/LanguageConfig.h"
#include "config/tables/ResourcesConfig.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace pelmora {

namespace {

// In UTF-8 the later bytes of a character have the top bits 10. Of E4 BD A0 only E4 fails this
// test, so update shows the three bytes together and does not cut a character in half.
bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

BattleTalk::BattleTalk() : UIBase(PanelId::BattleTalk, "UINode/Battle/BattleTalk.csb") {}

bool BattleTalk::init() {
    if (!UIBase::init()) return false;
    setBlackBG(false);
    talkText_ = &root().need<Label>("TalkText");
    goText_ = &root().need("GoText");
    return true;
}

void BattleTalk::setTalkStringVec(std::vector<TalkString_t> lines, std::function<void()> done) {
    lines_ = std::move(lines);
    done_ = std::move(done);
    startLine(0);
    setUpdating(true);
}

void BattleTalk::startLine(std::size_t index) {
    const TalkString_t& line = lines_[index];
    lineIndex_ = index;
    text_ = word(line.str);
    bytesShown_ = 0;
    talkText_->setText("");
    goText_->setVisible(false);

    auto& speaker = root().need<Sprite>("Sprite");
    const bool onRight = line.imagePos == 1;
    speaker.setFlipX(onRight);
    speaker.setAnchor({onRight ? 1 : 0, 0});
    // The absolute value makes this repeatable: from -300 or 300 alike, the right side gives 300
    // and the left -300.
    speaker.setX(std::abs(speaker.position().x) * (onRight ? 1.0f : -1.0f));
    if (!line.image.empty()) speaker.setImage(resource(line.image));
}

void BattleTalk::update(float) {
    // Typing lasts as long as the line's key, which for a line without a word is the text itself.
    const bool typing = bytesShown_ + 1 < lines_[lineIndex_].str.size();
    if (typing) {
        ++bytesShown_;
        while (bytesShown_ < text_.size() && continuesCharacter(text_[bytesShown_])) ++bytesShown_;
    }
    talkText_->setText(typing ? text_.substr(0, bytesShown_) : text_);
    goText_->setVisible(!typing);
}

void BattleTalk::onTouchEnded(const Touch&) {
    if (!done_) return;
    if (!goText_->visible()) {
        bytesShown_ = lines_[lineIndex_].str.size();
    } else if (lineIndex_ + 1 < lines_.size()) {
        startLine(lineIndex_ + 1);
    } else {
        // The exchange empties done_ before calling it, so a touch during the short delay before
        // closing returns at the top and cannot finish twice.
        run(act::sequence(act::delay(0.05f), act::call([this] { closeThis(); })));
        std::exchange(done_, nullptr)();
    }
}

}  // namespace pelmora

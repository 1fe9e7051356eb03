/*
 * Asks the player a question from the texts table and runs the opener's callback if the answer is
 * yes. ask() opens the dialog first and hands the callback to the panel it gets back;
 * buttonClick() later runs it and closes the dialog.
 */
#include "screens/LayerButtonTips.h"

#include "config/tables/ButtonTipsConfig.h"
#include "config/tables/LanguageConfig.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "shell/PanelManager.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kShadeOpacity = 180;

}  // namespace

void LayerButtonTips::ask(int textsId, std::function<void()> onConfirm) {
    UIBase* opened = PanelManager::sharedInstance()->openTipsLayer(PanelId::ButtonTips, textsId);
    // The cast gives null if no panel or one of another type came back, and the callback is then
    // dropped.
    if (auto* dialog = dynamic_cast<LayerButtonTips*>(opened)) dialog->setConfirmCallback(std::move(onConfirm));
}

LayerButtonTips::LayerButtonTips() : UIBase(PanelId::ButtonTips, "UINode/Community/LayerButtonTips.csb") {}

bool LayerButtonTips::init() {
    if (!UIBase::init()) return false;
    setBlackBG(true, kShadeOpacity);
    return true;
}

void LayerButtonTips::openLayer(int textsId) {
    const ButtonTips_t* texts = ButtonTipsConfig::sharedInstance()->GetButtonTipsBuyID(textsId);
    if (!texts) return logError("The confirm dialog has no texts numbered %d", textsId);
    root().need<Text>("titleText").setText(word(texts->title));
    Text& question = root().need<Text>("descText");
    question.setText(word(texts->desc));
    // Shifts the text from where it stands now, so a second call on the same dialog would shift it
    // again.
    question.setPosition(question.position() + texts->gift);
}

void LayerButtonTips::buttonClick(Button& sender, TouchEvent) {
    if (sender.name() != "gotoBtn") return;
    // Confirming without a callback just closes the dialog; calling an empty std::function would
    // throw.
    if (onConfirm_) onConfirm_();
    closeThis();
}

}  // namespace pelmora

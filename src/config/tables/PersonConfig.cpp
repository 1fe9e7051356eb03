/*
 * Loads fighters with their attacks, and turns values counted in the file's frames into battle
 * frames while parsing. Each Person holds three maps of attacks, and each attack its lists of
 * moves and hits. Durations, rates and jump speeds have a converter each, so a new field that
 * counts frames must be read through the right one.
 */
#include "config/tables/PersonConfig.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"
#include "engine/core/Numbers.h"

namespace pelmora {
using namespace engine;

namespace {

constexpr int kFileFrameRate = 60;
constexpr int kBattleFrameRate = 40;
// Height is speed squared over twice the gravity. Speed 12 under gravity 1 rises 72; parseRate
// makes the gravity 1.5, and 12 times this factor is about 14.7, which again rises 72.
constexpr double kJumpFactor = 1.2247449159622192;  // the root of 60 / 40, which keeps a jump's height

float parseFrames(std::string_view text) {
    // The text's double comes first, since 40 / 60 on its own would be integer division and give
    // 0. 30 frames become 20, half a second at either rate.
    return static_cast<float>(parseDouble(text) * kBattleFrameRate / kFileFrameRate);
}

// The inverse of parseFrames: with fewer frames a second, each must cover more. 4 a frame becomes
// 6, which is 240 a second both ways.
float parseRate(std::string_view text) {
    return static_cast<float>(parseDouble(text) * kFileFrameRate / kBattleFrameRate);
}

float parseJumpSpeed(std::string_view text) {
    return static_cast<float>(parseDouble(text) * kJumpFactor);
}

Vec2 parseVelocity(std::string_view text) {
    // Scales both parts as parseRate does, so x 3 and y -6 become 4.5 and -9.
    return ToolUtil::StringToVec2(text) * float{kFileFrameRate} / float{kBattleFrameRate};
}

Move_t readMove(const XmlElement& element) {
    Move_t move;
    element.read("ID", move.ID);
    readWith(element, "frame", move.frame, parseFrames);
    readWith(element, "speed", move.speed, parseVelocity);
    readWith(element, "speedAdd", move.speedAdd, parseVelocity);
    return move;
}

Action_t readAction(const XmlElement& element) {
    Action_t hit;
    element.read("ID", hit.ID);
    readWith(element, "frame", hit.frame, parseFrames);
    readWith(element, "beHitSpeed", hit.beHitSpeed, parseVelocity);
    readWith(element, "beHitSpeedAdd", hit.beHitSpeedAdd, parseVelocity);
    // Already in seconds, so it is not converted.
    element.read("beHitDelayTime", hit.beHitDelayTime);
    readWith(element, "shake", hit.shake, ToolUtil::StringToVec4);
    element.read("beHitType", hit.beHitType);
    element.read("music", hit.music);
    element.read("beHitMusic", hit.beHitMusic);
    element.read("arrowID", hit.arrowID);
    element.read("effectPath", hit.effectPath);
    element.read("ratio", hit.ratio);
    element.read("canAttackOnLand", hit.canAttackOnLand);
    readWith(element, "slowNum", hit.slowNum, ToolUtil::StringToVec2);
    return hit;
}

Attack_t readAttack(const XmlElement& element) {
    Attack_t attack;
    element.read("ID", attack.ID);
    // One reader serves all three kinds of attack, and the element's name is the only thing that
    // marks a skill.
    attack.isSkill = element.name() == "SkillAttack";
    element.read("startMusic", attack.startMusic);
    element.read("loopToEnd", attack.loopToEnd);
    element.read("battleType", attack.battleType);
    readWith(element, "scaleAction", attack.scaleAction, ToolUtil::StringToVec4);
    readList(element, "Move", attack.moves, readMove);
    readList(element, "Action", attack.actions, readAction);
    return attack;
}

Person_t readPerson(const XmlElement& element) {
    Person_t person;
    element.read("ID", person.ID);
    // A 1 in the file becomes 1.5, the default in Person_t. The jump speed's factor depends on
    // this scaling, so change them together.
    readWith(element, "gravity", person.gravity, parseRate);
    element.read("filePath", person.filePath);
    element.read("filePath_tx", person.filePath_tx);
    element.read("filePath_standy", person.filePath_standy);
    element.read("filePath_parts", person.filePath_parts);
    readWith(element, "bodySize", person.bodySize, ToolUtil::StringToRect);
    element.read("figureWidth", person.figureWidth);
    readWith(element, "runSpeed", person.runSpeed, parseRate);
    readWith(element, "jumpSpeed", person.jumpSpeed, parseJumpSpeed);
    element.read("dieMusic", person.dieMusic);
    element.read("unBeHit", person.unBeHit);
    readWith(element, "elasticityDown", person.elasticityDown, ToolUtil::StringToVec2);
    readWith(element, "elasticitySide", person.elasticitySide, ToolUtil::StringToVec2);
    person.dieSprite = ToolUtil::Split(element.text("dieSprite"), ",");
    // Separate maps let a plain, a jump and a skill attack share an ID.
    readKeyed(element, "Attack", "ID", person.attacks, readAttack);
    readKeyed(element, "JumpAttack", "ID", person.jumpAttacks, readAttack);
    readKeyed(element, "SkillAttack", "ID", person.skillAttacks, readAttack);
    person.preload = readPreloadPaths(element);
    return person;
}

}  // namespace

bool PersonConfig::init() {
    LoadConfig();
    return true;
}

void PersonConfig::LoadConfig() {
    const auto file = readDataFile("config/PersonConfig.xml");
    readKeyed(file.root(), "Person", "ID", persons_, readPerson);
}

const Person_t* PersonConfig::getPersonConfig(int id) const {
    return findRecord(persons_, id);
}

}  // namespace pelmora

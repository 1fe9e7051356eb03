// The chain of waves: their doors, their dialogues, and a boss's entrance and death.
#include <algorithm>

#include "battle/BattleUtil.h"
#include "battle/fighters/RoleSprite.h"
#include "battle/hud/BattleTalk.h"
#include "battle/hud/BattleUI.h"
#include "battle/loot/BornEffectNode.h"
#include "battle/scenes/BattleSceneBase.h"
#include "battle/scenes/SpawnDraw.h"
#include "battle/world/BattleMap.h"
#include "config/tables/CheckpointConfig.h"
#include "config/tables/MonsterConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "shell/services/AudioResource.h"

using namespace engine;

namespace pelmora {

namespace {

// The size at which the door picture has scale 1. A start area of 300 by 75 scales it to 2 by 0.5.
constexpr float kDoorPictureSize = 150;
// playBanner uses these numbers both to find a banner again and as its z, so they must differ from
// each other and from the tags of other children.
constexpr int kBossDeathTag = 20000;
constexpr int kBossEntranceTag = 20001;

bool isBoss(const SpawnOrder& order) {
    const MonsterConfig_t* monster = MonsterConfig::sharedInstance()->getMonsterConfig(order.born->monsterID);
    return monster && monster->monsterType == UNIT_BOSS;
}

}  // namespace

// Keeps pointers into `waves`, which must outlive them. The chain goes by each wave's own ID and
// not by the container's key, and the first of two equal IDs stays.
void BattleSceneBase::resetWaves(const Waves& waves) {
    waveMap.clear();
    waveIndex = 0;
    nowWave = nullptr;
    for (const auto& [key, wave] : waves) waveMap.emplace(wave.ID, &wave);
}

void BattleSceneBase::setWave(const Waves& waves) {
    resetWaves(waves);
    if (goNextWave()) openDoor();
}

// Wave IDs must run from 1 without a gap. With 1, 2 and 4 the search for 3 fails after the second
// wave, and checkNowWaveOpenDoor takes the null for a victory.
const Wave_t* BattleSceneBase::goNextWave() {
    const auto found = waveMap.find(++waveIndex);
    nowWave = found == waveMap.end() ? nullptr : found->second;
    if (nowWave) playBattleMusic(nowWave->music);
    return nowWave;
}

// Needs a current wave. A wave without a door picture still has an open door: the hero has to
// reach its start area all the same.
void BattleSceneBase::openDoor() {
    doorState = DOOR_OPEN;
    doorNode->setVisible(nowWave->showDoor == 1);
    doorNode->setScale(nowWave->startRect.size().toVec() / kDoorPictureSize);
    doorNode->setPosition(nowWave->startRect.centre());
}

void BattleSceneBase::openNextDoor() {
    openDoor();
    // Skips the walk to the start area. setWave does not do this, so the first wave waits for the
    // hero even with autoOpenDoor on.
    if (autoOpenDoor) releaseWave();
}

// Runs only while no enemy is left or still to come.
void BattleSceneBase::updateWave() {
    if (!nowWave) return;
    // A closed door means that the wave was released and has been beaten. An open one means that
    // the next wave is waiting for the hero to touch its start area.
    if (doorState == DOOR_NONE) {
        finishWave();
    } else if (nowRole->getBehitRect().intersects(nowWave->startRect)) {
        releaseWave();
    }
}

// Closing the door makes updateWave treat the wave as running. The new rectangle then bounds both
// the camera and the units.
void BattleSceneBase::releaseWave() {
    doorState = DOOR_NONE;
    doorNode->setVisible(false);
    setWaveMonsterBorn(nowWave->groups);
    battleMap->setWaveRect(nowWave->waveRect);
}

void BattleSceneBase::finishWave() {
    if (nowWave->battleTalk <= 0) {
        checkNowWaveOpenDoor();
        return;
    }
    // Shared by the end of the dialogue and by a missing one, so that a gap in the tables cannot
    // stop the chain of waves.
    const auto goOn = [this] {
        checkNowWaveOpenDoor();
        battleUI->testOpen();
    };
    const BattleTalk_t* dialogue = BattleTalkConfig::sharedInstance()->getBattleTalk(nowWave->battleTalk);
    if (!dialogue || dialogue->lines.empty()) {
        logMissing("dialogue", std::to_string(nowWave->battleTalk));
        goOn();
        return;
    }
    // Lifted by the resumeVector in checkNowWaveOpenDoor, which goOn calls when the talk is over.
    pauseVector();
    add<BattleTalk>().setTalkStringVec(dialogue->lines, goOn);
}

void BattleSceneBase::checkNowWaveOpenDoor() {
    resumeVector();
    if (goNextWave()) {
        openNextDoor();
    } else {
        successBattle();
    }
}

void BattleSceneBase::setWaveMonsterBorn(const std::vector<WaveBornLib>& groups) {
    const std::vector<SpawnOrder> batch = drawSpawns(groups);
    // Holds the batch by value, because a boss's entrance calls this after the method has
    // returned. The draw is made beforehand so that isBoss can look at the result.
    const auto spawn = [this, batch] {
        for (const auto& [group, born, dropLib] : batch) {
            // A group at 400,100 with an offset of 30,0 puts the monster at 430,100.
            const Vec2 place = group->bornPos + born->addBornPos;
            if (born->bornEffect.empty() && born->bornType == 0) {
                creatMonster(*born, dropLib, place, group->flipX == 1);
            } else {
                creatMonsterBornEffect(*born, dropLib, place, group->flipX == 1);
            }
        }
    };
    // One boss holds back the whole batch, companions included, until the entrance is over.
    if (bossEffectOn && std::ranges::any_of(batch, isBoss)) {
        bossOnEffect(spawn);
    } else {
        spawn();
    }
}

// Plays a full-screen layout once. It stays for the next boss.
Layout& BattleSceneBase::playBanner(const std::string& path, int tag, Callback done) {
    auto* banner = child<Layout>(tag);
    if (!banner) {
        banner = &add<Layout>(path);
        banner->setTag(tag);
        // The tag doubles as the depth, which puts the entrance banner one step above the death
        // banner.
        banner->setZ(tag);
        banner->setScale(1.3f);
        banner->setPosition(windowSize().centre());
    }
    banner->setVisible(true);
    banner->timeline().onLastFrame([banner, done = std::move(done)] {
        // Hidden before `done` runs, so that a callback which shows the banner again is not
        // undone.
        banner->setVisible(false);
        if (done) done();
    });
    banner->timeline().play("run", Loop::No);
    return *banner;
}

void BattleSceneBase::bossOnEffect(Callback done) {
    directionSprite->setVisible(false);
    // The door is already closed and no monster has been born, so updateWave would take the wave
    // for beaten. The logic comes back on right before `done` spawns the batch.
    waveLogicOn = false;
    playBanner("UnitAction/PublicRes/monster_public_qita2.csb", kBossEntranceTag, [this, done = std::move(done)] {
        waveLogicOn = true;
        done();
    });
    playSound("snd_bornIn");
}

void BattleSceneBase::clearWaveMonster(PersonBase& boss) {
    // Finished ahead of the sweep below, so that whatever they have put into monsterVec by then is
    // included.
    for (const auto& effect : bornEffectVec) effect->finish();
    for (const auto& enemy : monsterVec) {
        if (!enemy->isDead()) enemy->hpZeroDie();
    }
    // The sweep is done in any case. The death sequence is left out when boss effects are off,
    // another boss's sequence is running or the battle is decided.
    if (!bossEffectOn || bossIsDying_ || decided_) return;

    bossIsDying_ = true;
    resumeVector();  // a pause begun in this very frame could not be lifted during the sequence
    battleState = BATTLE_OVER;
    boosDieEffect(boss.position(), [this] {
        bossIsDying_ = false;
        // An ending reached during the sequence keeps its BATTLE_OVER; otherwise the fight goes
        // on.
        if (decided_) return;
        battleState = BATTLE_FIGHTING;
        // A menu that opened meanwhile could not pause the battle then.
        if (isMenuOpen()) pauseVector();
    });
}

void BattleSceneBase::boosDieEffect(Vec2, Callback done) {
    setSlowNum(0.1f, 3.5f);
    battleMap->cfScaleAction(0.5f, 1, 0.3f, 2, nowRole->position());
    // The banner starts while the one-second zoom is still moving in.
    runAfter(0.6f, [this, done = std::move(done)] {
        bossTimeline = &playBanner("UnitAction/PublicRes/monster_public_qita.csb", kBossDeathTag, done).timeline();
        // `done` waits for the last frame, so half speed also doubles the time until the fight
        // goes on: two seconds of layout take four.
        bossTimeline->setSpeed(0.5f);
        playSound("snd_zhan");
        battleMap->cfHangAction();
    });
}

}  // namespace pelmora

/*
 * Plays touches and keys into the game, stepping it between the parts of a gesture so that each is
 * seen in a frame of its own. The commands parse their words, find the point to aim at and pass it
 * to the functions at the end, which other sources call too. Fingers that `press` puts down are
 * remembered across commands, so `move` and `release` go on from where they were left.
 */
#include "drive/Input.h"

#include <map>

#include "drive/Nodes.h"
#include "engine/platform/Keys.h"
#include "engine/scene/Stage.h"

namespace drive {
using namespace engine;
namespace {

// Taps and drags use a finger of their own, so that they can go on while `press` holds others.
constexpr int kGestureFinger = 0;
constexpr int kFirstHeldFinger = 1;
constexpr int kDragFrames = 10;
constexpr int kRestFrames = 6;

// Where each finger held by `press` is now. A finger that is not in here is up.
std::map<int, Vec2> heldFingers;

// Every position is worked out from the start, so rounding does not add up and the last frame
// lands on the full distance. Over 100 points, the frames reach 10, 20 and so on to 100.
void slide(Driver& driver, int finger, Vec2 start, Vec2 distance) {
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        stage().touches().move(finger, start + distance * (static_cast<float>(frame) / kDragFrames));
        driver.step();
    }
}

std::map<int, Vec2>::iterator heldFinger(int finger) {
    const auto held = heldFingers.find(finger);
    if (held == heldFingers.end()) throw Error("finger {} is not down", finger);
    return held;
}

void tap(Driver& driver, const Arguments& arguments) {
    tapAt(driver, aimAt(driver, arguments.word(0)));
}

void drag(Driver& driver, const Arguments& arguments) {
    const Vec2 distance(arguments.number(1), arguments.number(2));
    dragFrom(driver, aimAt(driver, arguments.word(0)), distance);
}

void press(Driver& driver, const Arguments& arguments) {
    const int finger = arguments.number(1, kFirstHeldFinger);
    if (heldFingers.contains(finger)) throw Error("finger {} is already down", finger);
    // Found before the finger is recorded: if aiming throws, the finger still counts as up.
    const Vec2 point = aimAt(driver, arguments.word(0));
    stage().touches().press(finger, heldFingers[finger] = point);
    driver.step();
}

void move(Driver& driver, const Arguments& arguments) {
    const Vec2 distance(arguments.number(0), arguments.number(1));
    // `point` refers to the entry in the map, so adding the distance below is what the next `move`
    // or `release` starts from.
    auto& [finger, point] = *heldFinger(arguments.number(2, kFirstHeldFinger));
    slide(driver, finger, point, distance);
    point += distance;
}

void release(Driver& driver, const Arguments& arguments) {
    // Extracting forgets the finger but keeps its number and place at hand for the lift.
    const auto held = heldFingers.extract(heldFinger(arguments.number(0, kFirstHeldFinger)));
    stage().touches().release(held.key(), held.mapped());
    driver.step();
}

void key(Driver& driver, const Arguments& arguments) {
    // The name is a single word here, because a frame count may follow. A name with a space, such
    // as "Left Shift", needs `keydown` and `keyup`, which take the rest of the line.
    holdKey(driver, arguments.word(0), arguments.number(1, 1));
}

void keyDown(Driver& driver, const Arguments& arguments) {
    setKey(driver, arguments.rest(0), true);
}

void keyUp(Driver& driver, const Arguments& arguments) {
    setKey(driver, arguments.rest(0), false);
}

const Commands commands{
    {"tap PATH", "touches the node's centre (or a point X,Y) once it is open and at rest", tap},
    {"drag PATH DX DY", "drags from there by that many points; y grows upward", drag},
    {"press PATH [FINGER]", "puts a finger down there and keeps it down", press},
    {"move DX DY [FINGER]", "slides a finger that is down", move},
    {"release [FINGER]", "lifts it", release},
    {"key NAME [N]", "holds a key for N frames; NAME is SDL's name for it", key},
    {"keydown NAME...", "presses a key", keyDown},
    {"keyup NAME...", "lets it go", keyUp},
};

}  // namespace

// The step between press and release lets the game run a frame with the finger down.
void tapAt(Driver& driver, Vec2 point) {
    stage().touches().press(kGestureFinger, point);
    driver.step();
    stage().touches().release(kGestureFinger, point);
    driver.step();
}

void dragFrom(Driver& driver, Vec2 start, Vec2 distance) {
    stage().touches().press(kGestureFinger, start);
    driver.step();
    slide(driver, kGestureFinger, start, distance);
    // The finger keeps reporting the same point, so its latest movement is nil when it lifts. With
    // the press, the slide and the lift, a drag takes 1 + 10 + 6 + 1 = 18 frames.
    for (int frame = 0; frame < kRestFrames; ++frame) {
        stage().touches().move(kGestureFinger, start + distance);
        driver.step();
    }
    stage().touches().release(kGestureFinger, start + distance);
    driver.step();
}

// Takes no step itself, so several keys can change before the same frame; the caller steps.
void setKey(Driver& driver, const std::string& name, bool down) {
    const std::string key = keyNamed(name);
    if (key.empty()) throw Error("there is no key {}", name);
    driver.host().runtime().application().keyChanged(key, down);
}

void holdKey(Driver& driver, const std::string& name, int frames) {
    setKey(driver, name, true);
    driver.step(frames);
    // If the game ends during the steps, this throws, as there is no host left to take the key.
    setKey(driver, name, false);
}

}  // namespace drive

/*
 * Reads the course's data file into a list of tiros, each a step in its own right that also holds
 * its further steps. A file without a root yields nullopt, while a file without tiros yields an
 * empty list.
 */
#include "shell/course/CourseScript.h"

#include "config/DataFile.h"
#include "config/values/ToolUtil.h"

namespace pelmora {
using namespace engine;

namespace {

void readStep(const XmlElement& element, Context_t& step) {
    // A flag is on for the value 1 and off for other numbers.
    const auto flag = [&](const char* name) { return element.get<int>(name) == 1; };
    element.read("id", step.id);
    element.read("execute", step.execute);
    element.read("process", step.process);
    element.read("abortid", step.abortid);
    element.read("delayTime", step.delayTime);
    step.parame = ToolUtil::Split(element.text("parame"), ",");
    step.mask = flag("mask");
    step.screenlock = flag("screenlock");
    step.click = flag("click");
    step.noclear = flag("noclear");
    step.skip = flag("skip");
}

Tiro_t readTiro(const XmlElement& element) {
    Tiro_t tiro;
    readStep(element, tiro);
    element.read("waitid", tiro.waitid);
    // Tiro 12 without an abortid saves "12", its own id. Further steps may keep theirs empty, as
    // the course then falls back on the tiro's.
    if (tiro.abortid.empty()) tiro.abortid = std::to_string(tiro.id);
    for (const auto& step : element.children("context")) readStep(step, tiro.steps.emplace_back());
    return tiro;
}

}  // namespace

std::optional<std::vector<Tiro_t>> readCourseScript() {
    const auto file = readDataFile("config/TutorialConfig.xml");
    if (!file.root()) return std::nullopt;
    std::vector<Tiro_t> tiros;
    for (const auto& tiro : file.root().children("tiro")) tiros.push_back(readTiro(tiro));
    return tiros;
}

}  // namespace pelmora

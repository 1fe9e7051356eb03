/*
 * Wraps finished text as a job without steps, with the text itself as the hashed input.
 */
#include "bake/Job.h"

#include "bake/Files.h"

namespace bake {

Job fileJob(const Place& place, const std::string& output, std::string contents) {
    // The hash must be taken before the next line moves the contents away.
    Job job{.place = place, .outputs = {output}, .inputHash = hashOf(contents)};
    job.write = [output, contents = std::move(contents)](const auto& assets) { writeFile(assets / output, contents); };
    return job;
}

}  // namespace bake

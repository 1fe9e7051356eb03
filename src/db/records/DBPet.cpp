/*
 * Answers questions about the pets by reading the table's rows anew on each call, with no copy
 * kept.
 */
#include "db/records/DBPet.h"

namespace pelmora {

bool DBPet::init() {
    bindTable(kTable);
    return true;
}

bool DBPet::getGoPetFollowType() const {
    const Row pet = table().getRowData_fieldName_int("isGo", 1);
    return pet && pet->getFieldValue_Int("isFollow") == 1;
}

std::vector<int> DBPet::getToFightPetVec() const {
    std::vector<int> petIds;
    for (const Row& pet : rows()) {
        if (pet->getFieldValue_Int("isGo") == 1) petIds.push_back(pet->getFieldValue_Int("petID"));
    }
    return petIds;
}

int DBPet::getPetStarLevelByPetID(int petId) const {
    int stars = 1;
    for (const Row& pet : rows()) {
        // The loop runs on after a match, so if two rows had the same petID the later one would
        // count.
        if (pet->getFieldValue_Int("petID") == petId) stars = pet->getFieldValue_GInt("starLV").getInt();
    }
    return stars;
}

}  // namespace pelmora

/*
 * Instantiates ToJson and FromJson for the listed record types, so that other sources need just
 * the light declarations in record_json.h and the slow codec is compiled here.
 */
#include "core/save/record_json.h"

#include "core/save/record_codec.h"
#include "core/save/records/save_data_user.h"

namespace zaffrin {

// Nested records need no line of their own, as the codec reaches them through their parents.
template std::string ToJson(const SaveDataUser&);
template std::string ToJson(const ListCustomerData&);
template std::string ToJson(const PublicData&);
template std::string ToJson(const EventData&);
template std::string ToJson(const StuctDailyMission&);

// A type passed to FromJson by a source without the codec needs a line here, or linking fails.
template bool FromJson(std::string_view, SaveDataUser&, AbsentMembers*);
template bool FromJson(std::string_view, ListCustomerData&, AbsentMembers*);
template bool FromJson(std::string_view, PublicData&, AbsentMembers*);
template bool FromJson(std::string_view, EventData&, AbsentMembers*);
template bool FromJson(std::string_view, StuctDailyMission&, AbsentMembers*);

// The records that the old per-key layout stored on their own.
template bool FromJson(std::string_view, DataEventFoodTruck&, AbsentMembers*);
template bool FromJson(std::string_view, DataEventFoodCourt&, AbsentMembers*);
template bool FromJson(std::string_view, DataEventPlaying&, AbsentMembers*);
template bool FromJson(std::string_view, DataEventLove&, AbsentMembers*);
template bool FromJson(std::string_view, DataPiggyBank&, AbsentMembers*);
template bool FromJson(std::string_view, DataLevelSaveString&, AbsentMembers*);
template bool FromJson(std::string_view, StructListLevelExtra&, AbsentMembers*);
// One upgrade's record, not the list for a world, because ReadWorlds reads each upgrade from its
// own entry.
template bool FromJson(std::string_view, DataUpgradeString&, AbsentMembers*);
template bool FromJson(std::string_view, DataOpenString&, AbsentMembers*);

}  // namespace zaffrin

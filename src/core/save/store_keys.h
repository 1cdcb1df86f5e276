#pragma once

namespace zaffrin {

/// Non-zero in the local store once the first run has built a save.
inline constexpr char kFirstLoadKey[] = "FirstLoadData";

/// Calls `visit(key, record...)` for each of the four keys of the local store, with that record of each save given.
void ForEachStoredRecord(auto visit, auto&... saves) {
  visit("UserData", saves.dataCustomer...);
  visit("UserData1", saves.publicData...);
  visit("UserData2", saves.eventData...);
  visit("UserData3", saves.dailymission...);
}

}  // namespace zaffrin

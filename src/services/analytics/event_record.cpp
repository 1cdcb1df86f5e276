/*
 * Steps through a comma-separated list one entry at a time: in "a, b, c" index 2 gives "c" and
 * index 3 nothing.
 */
#include "services/analytics/event_record.h"

#include <algorithm>

namespace zaffrin::Analytics {

std::string_view NthName(std::string_view names, int index) {
  if (index < 0) return {};
  for (; index > 0; --index) {
    names.remove_prefix(std::min(names.find_first_not_of(", ", names.find(',')), names.size()));
  }
  return names.substr(0, names.find(','));
}

}  // namespace zaffrin::Analytics

/*
 * Sets a world's gates, levels and end along a road read from a text asset. Lay walks the stages
 * in table order and gives every stop a distance built from the room of its kind. Once the end is
 * added the total is known, and Polyline::At turns a stop's share of it into a point on the drawn
 * line. The rooms therefore set proportions, not screen lengths.
 */
#include "map/world/map_road.h"

#include "core/tables/world_tables.h"
#include "map/gates/count_key_slm.h"
#include "map/gates/stage_progress.h"
#include "map/world/item_select_level.h"

namespace zaffrin {
namespace {

/// A line through points, walked by distance.
class Polyline {
 public:
  void Add(engine::Vec2 point) {
    distances_.push_back(points_.empty() ? 0 : distances_.back() + (point - points_.back()).Length());
    points_.push_back(point);
  }

  bool Empty() const { return points_.size() < 2; }

  /// `share` runs from 0 at the first point to 1 at the last.
  engine::Vec2 At(float share) const {
    const float distance = share * distances_.back();
    // The search leaves out the first and last points, so `next` stays between 1 and the last
    // index even at share 1. With distances 0, 10, 30 and share 0.5, distance 15 gives next 2 and
    // along 0.25. At least two points are needed, which Lay checks through Empty.
    const size_t next = std::upper_bound(distances_.begin() + 1, distances_.end() - 1, distance) - distances_.begin();
    const float along = (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]);
    return engine::Mix(points_[next - 1], points_[next], along);
  }

 private:
  std::vector<engine::Vec2> points_;
  std::vector<float> distances_;
};

Polyline ReadRoad(const std::string& path, const engine::Rect& box) {
  Polyline road;
  const std::string text = engine::ReadAsset(path).value_or("");
  for (const std::string_view line : engine::Split(text, "\n")) {
    // Lines that do not parse are skipped. y is subtracted because the file counts down from the
    // top edge.
    if (engine::Vec2 point; engine::Parse(line, point)) road.Add({box.min.x + point.x, box.max.y - point.y});
  }
  return road;
}

}  // namespace

ENGINE_DESCRIBE(MapRoad) {
  FIELD(path_);
  FIELD(level_);
  FIELD(spot_);
  FIELD(gift_);
  FIELD(restaurants_);
  FIELD(end_);
  FIELD(levelRoom_);
  FIELD(giftRoom_);
  FIELD(restaurantRoom_);
  FIELD(endRoom_);
}

ListItemSelectLevel MapRoad::Lay(const DataBaseWorldMap& world) {
  struct Stop {
    engine::Node* node;
    float distance;
  };
  std::vector<Stop> stops;
  // Starting half a restaurant back puts a restaurant that comes first at exactly 0: with room
  // 100, -50 + 50.
  float walked = -restaurantRoom_ / 2;
  const auto add = [&](engine::Node& stop, float room) {
    stops.push_back({&stop, walked + room / 2});
    walked += room;
  };
  const auto copy = [](const engine::Node& original, bool shown) -> engine::Node& {
    engine::Node& made = original.Copy(*original.parent());
    made.SetActive(shown);
    return made;
  };

  ListItemSelectLevel laid;
  for (int index = 0; const LimitLevel& stage : world.structMap) {
    const bool restaurant = OpensRestaurant(world, index);
    engine::Node& gate = restaurant ? *restaurants_.at(stage.indexScenes - 1) : copy(*gift_, true);
    if (!restaurant) gate.SetName(gift_->name() + std::to_string(index));
    add(gate, restaurant ? restaurantRoom_ : giftRoom_);
    laid.listCountKeySLM.push_back(gate.Get<CountKeySLM>());
    for (int level = stage.minLevel; level <= stage.maxLevel; ++level) {
      engine::Node& stop = copy(*level_, false);
      stop.SetName(level_->name() + std::to_string(level + 1));
      add(stop, levelRoom_);
      // The spot shares its level's distance and bypasses `add`, so it takes no room of its own.
      stops.push_back({&copy(*spot_, true), stops.back().distance});
      laid.listItemSelecetlevel.push_back(stop.Get<ItemSelectLevel>());
    }
    ++index;
  }
  // The end must be the last stop, as its distance is the divisor for the shares below.
  add(*end_, endRoom_);

  const Polyline road = ReadRoad(path_, node().Box());
  if (road.Empty()) {
    engine::ReportProblem(node().source(), path_ + " holds no road");
    return laid;
  }
  for (const Stop& stop : stops) stop.node->SetPosition(road.At(stop.distance / stops.back().distance));
  return laid;
}

}  // namespace zaffrin

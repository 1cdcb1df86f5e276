/*
 * Runs the tournament popup from the server's answer and the player's saved progress. `ShowAnswer`
 * stores the answer in `tournamentEvent` and starts `CreatRankTournament`, which picks a board,
 * fills it and then lets `ChangeTournament` set the header, countdown and progress. The two
 * collect handlers pay out later and rely on what those steps left behind: the chest animations
 * and the stored answer. The save's `tournamentState` says whether a tournament is on, while the
 * boards come from the answer.
 */
#include "offers/boards/tournament.h"

#include "core/audio/audio_controller.h"
#include "core/rewards/open_box.h"
#include "core/scenes/data_play_scenes.h"
#include "events/calendar/countdown.h"
#include "map/hub/select_level_control.h"
#include "map/offers/offer_view.h"
#include "offers/boards/rank.h"

namespace zaffrin {
namespace {

constexpr char kGiftBox[] = "tournament_gift";
// Goes to `InitObject` in the position where `CollectGift` passes a chest's index.
constexpr int kEndRewardLook = 2;
// These animation names double as the chests' state: `ShowProgress` plays one, and `CollectGift`
// reads it back to decide what a tap does.
constexpr char kChestShut[] = "idleGift";
constexpr char kChestReady[] = "itemadailymisson";
constexpr char kChestOpen[] = "OpenGiftMission";

DataTournament& Entered() { return User().eventData.dataTournament; }

bool TournamentRuns() { return User().tournamentState != UserData::TournamentState::None; }

int CountOf(const auto& counts, const Tournament::Kind* kind) {
  if (!kind) return 0;
  // Any name other than "dish" and "like" reads `combo5`. A negative count becomes 0.
  return std::max(0, kind->name == "dish" ? counts.dish : kind->name == "like" ? counts.like : counts.combo5);
}

}  // namespace

ENGINE_DESCRIBE_RECORD(Tournament::Kind) {
  FIELD(name);
  FIELD(key);
  FIELD(icon);
  FIELD(picture);
  FIELD(counts);
}

ENGINE_DESCRIBE_RECORD(Tournament::Chest) {
  FIELD(rewards);
  FIELD(anim);
  FIELD(count);
  FIELD(preview);
  FIELD(cells);
}

ENGINE_DESCRIBE_RECORD(Tournament::Prize) {
  // The last prize can go without it, since the search in `CollectGiftEndTournament` stops before
  // that entry.
  OPTIONAL(upTo);
  FIELD(rewards);
}

ENGINE_DESCRIBE(Tournament) {
  INHERIT(BoardDialog);
  FIELD(kind_);
  FIELD(chest_);
  FIELD(prize_);
  FIELD(rewardCell_);
  FIELD(popupRank);
  FIELD(rankUser);
  FIELD(header_);
  FIELD(imgAvaTournament);
  FIELD(txtTask_);
  FIELD(txtTime);
  FIELD(txtDetailTime);
  FIELD(ThanhTienTrinh);
  FIELD(imgIconTournament);
  FIELD(imgSlider);
  FIELD(txtCount_);
  FIELD(btnReward);
  FIELD(notice_);
  HANDLER(CollectGift);
  HANDLER(CollectGiftEndTournament);
}

void Tournament::OnCreate() {
  for (const Chest& chest : chest_) ShowRewardCells(chest.rewards, *rewardCell_, *chest.cells);
}

void Tournament::OnEnable() {
  BoardDialog::OnEnable();
  // These parts stay hidden until an answer has been handled. `ChangeTournament` brings back the
  // header and, if due, the reward button; `ShowProgress` brings back the chests' bar.
  header_->SetActive(false);
  ThanhTienTrinh->SetActive(false);
  btnReward->SetActive(false);
  askedAgain_ = false;
  for (const Chest& chest : chest_) chest.preview->SetActive(false);
}

const Tournament::Kind* Tournament::KindNamed(std::string_view name) const {
  const auto kind = std::ranges::find(kind_, name, &Kind::name);
  // The result points into `kind_`, so it holds only as long as that list is left unchanged.
  return kind == kind_.end() ? nullptr : &*kind;
}

const Tournament::Kind* Tournament::RunningKind() const {
  for (const auto& [name, state] : kTournamentKinds) {
    if (state == User().tournamentState) return KindNamed(name);
  }
  return nullptr;
}

void Tournament::ShowAnswer(const DataCallBackFromSever& answer) {
  // A run learns which tournament is on from an answer, so its first request went without the count that the save
  // holds. Asking once more lets the server hear it before the board is shown.
  const DataUserTournament& heard = answer.tourmamentsEvent.leaderBoard_Current.dataUser;
  // `std::exchange` sets the flag as it tests it, so there is at most one repeat per opening. With
  // 12 saved and 9 heard, the first answer triggers a new request, and the second is shown
  // whatever its count.
  if (TournamentRuns() && !std::exchange(askedAgain_, true) && Entered().count_item > CountOf(heard, RunningKind())) {
    return Ask();
  }
  tournamentEvent = answer.tourmamentsEvent;
  StartRoutine(CreatRankTournament());
}

engine::Routine Tournament::CreatRankTournament() {
  const LeaderBoard_Last& last = tournamentEvent.leaderBoard_Last;
  // The last board is shown only when the current one has no rows and the last one has some.
  const bool current = !tournamentEvent.leaderBoard_Current.leaderBoard.empty() || last.leaderBoard.empty();
  const LeaderBoard_Current& board = current ? tournamentEvent.leaderBoard_Current : last;
  const Kind* kind = current ? RunningKind() : KindNamed(last.name);
  const engine::Sprite icon = kind ? kind->icon : engine::Sprite{};

  std::vector<Standing> rows;
  for (const ItemRankTournament& item : board.leaderBoard) {
    rows.push_back({item, static_cast<int>(rows.size()) + 1, CountOf(item, kind), icon});
  }
  // The save may be ahead of the server, which only hears of a win with the next request.
  const int place = std::max(board.dataUser.index, 0);
  // A listed player gets the larger of the saved count and the row's score: 12 saved against 15 on
  // the board shows 15. A player outside the rows of the last board gets the server's count, and
  // one outside the current board keeps the saved count.
  int count = Entered().count_item;
  if (place >= 1 && place <= std::ssize(rows)) {
    count = std::max(count, rows[place - 1].score);
  } else if (!current) {
    count = CountOf(board.dataUser, kind);
  }
  // An empty board or a finished tournament leaves the saved place as it was.
  if (current && !rows.empty()) Entered().index_rank = place;
  rankUser->SwapRank(Standing::Own(place, count, icon, board.dataUser.country));

  // The page is shown only after the last row is filled. `rows` is moved away here, so the
  // player's own score had to be read before.
  co_await popupRank->Fill(std::move(rows));
  ShowPage(popupRank->node());
  ChangeTournament();
}

void Tournament::ChangeTournament() {
  const bool between = tournamentEvent.leaderBoard_Current.name.empty();
  const std::string& moment = between ? Entered().timeStart : Entered().timeEnd;
  header_->SetActive(true);
  txtDetailTime->SetKey(between ? "start_event_time" : "end_event_time");
  txtTime->SetText("");
  // A time that cannot be read starts no countdown, and the text stays empty.
  if (ConvertTime(moment)) StartRoutine(RunTimeTournament(txtTime, moment));
  btnReward->SetActive(between && Entered().isGetRewardEnd);

  // The picture and task look ahead to the next tournament when none runs, while the progress
  // below looks back to the last one. An unknown kind leaves the picture as it was and the
  // progress hidden.
  const Kind* featured = TournamentRuns() ? RunningKind() : KindNamed(tournamentEvent.leaderBoard_Next.name);
  if (featured) imgAvaTournament->SetSprite(featured->picture);
  txtTask_->SetKey(featured ? featured->key : "");
  if (const Kind* counted = TournamentRuns() ? RunningKind() : KindNamed(tournamentEvent.leaderBoard_Last.name)) {
    ShowProgress(*counted);
  }
}

void Tournament::ShowProgress(const Kind& kind) {
  const int count = Entered().count_item;
  ThanhTienTrinh->SetActive(true);
  imgIconTournament->SetSprite(kind.icon);
  // The last chest's need is the full bar, so 30 out of 60 fills half. The cast keeps this from
  // being a whole-number division.
  imgSlider->SetFill(static_cast<float>(count) / kind.counts.back());
  txtCount_->SetText(fmt::format("{}/{}", count, kind.counts.back()));
  for (std::size_t i = 0; i < chest_.size(); ++i) {
    // `at` also covers the unchecked `counts[i]` on the next line: a kind with fewer counts than
    // there are chests throws here.
    chest_[i].count->SetNumber(kind.counts.at(i));
    chest_[i].anim->Play(count < kind.counts[i] ? kChestShut : Entered().isGetReward.at(i) ? kChestOpen : kChestReady);
  }
}

void Tournament::CollectGift(int index) {
  const Chest& chest = chest_.at(index);
  if (chest.anim->Current() == kChestOpen) return;
  AudioController::instance->ClickButton();
  if (chest.anim->Current() != kChestReady) {
    // Tapping a shut chest opens its preview and closes the others; a second tap closes it again.
    for (const Chest& other : chest_) other.preview->SetActive(&other == &chest && !other.preview->activeSelf());
    return;
  }
  // Marked as taken before the box opens, so that `ShowProgress` plays the chest as open from now
  // on.
  Entered().isGetReward.at(index) = true;
  chest.anim->Play(kChestOpen);
  CloseRank();
  OpenBox::instance->InitObject(index, chest.rewards, kGiftBox);
}

void Tournament::CollectGiftEndTournament() {
  const int place = tournamentEvent.leaderBoard_Last.dataUser.index;
  // The first prize whose `upTo` reaches the place wins, so the list must run from best to worst
  // and cannot be empty. With limits of 1, 3 and 10, place 4 wins the third prize. If none
  // matches, the search ends on the last prize, which also serves a place below 1.
  const auto prize = std::ranges::find_if(prize_.begin(), prize_.end() - 1, [place](const Prize& candidate) {
    return place >= 1 && place <= candidate.upTo;
  });
  AudioController::instance->ClickButton();
  Entered().isGetRewardEnd = false;
  Entered().index_rank = 0;
  btnReward->SetActive(false);
  OpenBox::instance->InitObject(kEndRewardLook, prize->rewards, kGiftBox);
}

bool Tournament::OpenForEndReward() {
  if (DataPlayScenes->nameEvent == "food_truck" || DataPlayScenes->nameEvent == "food_court") return false;
  if (!BoardsAreOn() || TournamentRuns() || !Entered().isGetRewardEnd) return false;
  Hub().OpenPopup(instance->node());
  return true;
}

bool Tournament::OpenNotice() {
  // The exchange stands last so that `isShowPopup` is set only when all other conditions hold.
  // Moved earlier, it would use up the notice without showing it.
  if (!BoardsAreOn() || !TournamentRuns() || !Hub().IsWorldMap() || std::exchange(Entered().isShowPopup, true))
    return false;
  Hub().OpenPopup(*instance->notice_);
  return true;
}

}  // namespace zaffrin

#pragma once

#include <map>
#include <vector>

#include "shell/Booster.h"
#include "shell/store/Guards.h"

/// The guards who go into a game, and what starting it uses up. `store::team` reads the team back.
namespace rules {

/// The game that a team is for.
struct Mission {
    int targetId = 0;         ///< the level, or the id of the city or of the position's city
    bool cityTask = false;    ///< only the guards stationed in that city may go
    bool effortless = false;  ///< it costs no strength
};

/// Whether this is the game in which the tutorial introduces the team, and that lesson is still to be given.
bool introducesTeam(const Mission& mission);

/// For that introduction: gives a player without guards one, and stores that the lesson has begun.
void initNewGuard();

/// How many guards will go: as many as may, and are fit.
int teamSize(const Mission& mission);

/// Stores the team and returns it in slot order. Whoever went last time keeps his slot while he is fit; the other
/// slots go to the dearest guards.
std::vector<store::Guard> chooseTeam(const Mission& mission);

void swapTeamMember(const Mission& mission, int leavingId, int joiningId);

/// Each guard's strength by id, as the team set out: before its start took a point.
using StrengthsAtStart = std::map<int, int>;

StrengthsAtStart strengthsOf(const std::vector<store::Guard>& team);

/// Takes a point of strength from each guard of the stored team, and one of each chosen booster. Answers with the
/// team's strengths before.
StrengthsAtStart payForStart(const Mission& mission, const game::BoosterFlags& boosters);

}  // namespace rules

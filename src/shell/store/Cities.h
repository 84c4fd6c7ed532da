#pragma once

#include <optional>
#include <vector>

namespace store {

/// One of the seven city rows: an owned city, a free slot or a locked extra slot.
struct City {
    int id = 0;
    int grade = 0;
    int name = 0;  ///< the number of its name picture
    int flourishing = 0;
    int popularFeelings = 0;
    bool owned = false;
    bool extra = false;  ///< a slot still to be unlocked
    int openGrade = 0;   ///< the highest level passed that unlocking it needs; 1 means none
};

City city(int id);
/// The cards of the owned-cities screen: owned cities, then the locked extra slots.
std::vector<City> listedCities();
int countOwnedCities();
/// The unlocked slot that the next conquest fills.
std::optional<int> firstFreeCity();

void occupyCity(int id, int grade, int name, int flourishing);
/// Frees the slot, sends its guards home and drops its task.
void clearCity(int id);
void unlockCity(int id);
void setCityFigures(int id, int popularFeelings, int flourishing);

struct CityGrade {
    int start = 0;  ///< the lowest flourishing
    int peak = 0;   ///< the highest
    int goldAtStart = 0;
    int goldAtPeak = 0;
    int guardSlots = 1;
    int battles = 0;       ///< needed to conquer such a city
    int difficulties = 0;  ///< one decimal digit per battle
};

CityGrade cityGrade(int grade);
/// The grade whose cities take that many battles.
CityGrade cityGradeWithBattles(int battles);
/// For the grades in order, how likely a probe is to find one, relative to each other.
std::vector<double> probeShares();

/// One of the three places where a found city waits for its battles.
struct CityPosition {
    int id = 0;
    int cityId = 0;  ///< the id under which its battles are played: 10, 11 or 12
    bool locked = false;
    bool occupied = false;
    int grade = 0;
    int name = 0;
    int flourishing = 0;
    int battlesNeeded = 0;
    int battlesWon = 0;

    bool conquered() const { return occupied && battlesWon >= battlesNeeded; }
};

/// The unlocked ones first.
std::vector<CityPosition> cityPositions();
CityPosition cityPosition(int id);
CityPosition cityPositionPlayedAs(int cityId);

void occupyPosition(int id, int grade, int name, int flourishing, int battles);
void clearPosition(int id);
void unlockPosition(int id);
void addBattleWon(int cityId);

}  // namespace store

/*
 * Looks up a level's task in English from four tables, one for each episode. EnglishObjective
 * checks the episode, picks that table and then checks the level against the table's own length,
 * as the tables differ in size. Nothing here changes at run time: the tables are constexpr, and a
 * returned text stays valid while the program runs. Numbers outside the tables yield an empty view
 * instead of failing.
 */
#include "core/guidance/english_objective.h"

#include <span>

namespace fm {
namespace {

// Thirteen levels, more than in any other episode here, so levels 11 to 13 have a text only in
// this one.
constexpr std::string_view kEpisode1[] = {
    "Find the mouse trap and put it on the table.",
    "Let's make a mess of Mordra's breakfast!",
    "Sabotage the television, so that Mordra misses her favourite horror show.",
    "Ruin Mordra's dress before the costume party. Why should she have fun?",
    "Put a pin on the sofa, and watch Mordra sit down.",
    "Mordra's wickedness has no end. Free the poor cat that she has locked up!",
    "Spoil Mordra's birthday: blow up her cake and enjoy the fireworks.",
    "Teach Mordra a lesson. Put a spider in her favourite book.",
    "Saw through the leg of her lounger. No sunbathing for Mordra!",
    "Blow up Mordra's fireplace, and bring some colour to her dark world.",
    "A stink bomb suits Mordra perfectly. Set one off in her sauna.",
    "Put jelly in the tub, and turn Mordra's bath into a sticky mess.",
    "Mordra is having another birthday. Blow up her cake.",
};

// Entries carry no number, so one put in the middle shifts all that follow: a new third entry
// turns level 3 into level 4.
constexpr std::string_view kEpisode2[] = {
    "Steal Mordra's doll. It lies on a bed, under a blanket.",
    "Steal Mordra's chocolates. First find the pantry's key on the ground floor.",
    "Take the shed key from under the doormat, and haunt the kitchen with what you find in the shed.",
    "Steal Mordra's childhood photograph. The key to its room is in a cupboard downstairs.",
    "The chandelier is about to fall. Put the stray cat on the sofa to bring Mordra near it.",
};

constexpr std::string_view kEpisode3[] = {
    "Throw a stone to draw Mordra out of the shed, take her key, and get into the house.",
    "Take the rubber snake from the cupboard and put it on Mordra's sofa.",
    "Throw a stone into the basement to distract Mordra, then pour vinegar into her supper.",
    "Knock at the front door to distract Mordra, then smash her television.",
    "Mordra is in the bath. Find her lipstick and draw a moustache on her portrait.",
    "Mordra is dozing in the study. Take her favourite horror story and throw it in the fire.",
    "Fetch the trap from the basement, set it in the bedroom, and tap on the window.",
    "Distract Mordra with the radio, then turn up the oven to burn her pizza.",
    "Take the matches, knock a pan down to distract Mordra, and burn the clothes in her bedroom.",
    "Steal her biscuits so that she drives out for more. Lay the spike strip in front of her car.",
};

// Ends at level 8. A text appended here is found without another change, because the length comes
// from the array.
constexpr std::string_view kEpisode4[] = {
    "Hang a paper ghost on the coat stand, then throw a stink bomb into Mordra's sauna.",
    "Hide Mordra's bath salts in her bedroom, and stir jelly into the tub.",
    "Put sleeping pills in Mordra's tea, and take the key from her necklace while she sleeps.",
    "Take the matches from the kitchen, and burn the papers in the marking room.",
    "Pick the chilli in the garden, put it on Mordra's pizza, and run.",
    "Make Mordra believe that a ghost is playing her aunt's piano.",
    "Find the glitter paint in the garden, and decorate Mordra's front door.",
    "Mordra loves her car. Find the green wax and give it a polish.",
};

// Must stay in episode order. Each span carries its table's length, which lets arrays of 13, 5, 10
// and 8 entries stand side by side.
constexpr std::span<const std::string_view> kEpisodes[] = {kEpisode1, kEpisode2, kEpisode3, kEpisode4};

}  // namespace

// Episode 2, level 5 reads index 4 of kEpisode2, the chandelier; level 6 exceeds its five entries.
// Level 0 would be index -1, which the lower bound shuts out.
std::string_view EnglishObjective(int episode, int level) {
  if (episode < 1 || episode > std::ssize(kEpisodes)) return {};
  const auto texts = kEpisodes[episode - 1];
  return level >= 1 && level <= std::ssize(texts) ? texts[level - 1] : "";
}

}  // namespace fm

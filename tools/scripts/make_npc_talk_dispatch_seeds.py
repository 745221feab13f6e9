#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the messages that open the NPC talk:
the roadside encounter (message 188 sub-code 61: the encounter 1..11 and
the outcome 1..4) and the contest story (message 169 sub-code 46: the
variant and the stage 1..10), each whole, a second one while the talk is
open, out of range and cut short. Run from the repository's top folder;
the output is committed."""
from dispatch_seeds import dispatch_seed, message

LAND, ENCOUNTER = 188, 61
CONTEST, STORY = 169, 46


def encounter(*fields):
    return message(LAND, bytes([ENCOUNTER] + list(fields)))


def story(*fields):
    return message(CONTEST, bytes([STORY] + list(fields)))


def main():
    dispatch_seed("npc_talk_encounter", [encounter(1, 2)])
    dispatch_seed("npc_talk_encounter_each", [encounter(e, 1 + e % 4) for e in range(1, 12)])
    dispatch_seed("npc_talk_encounter_out_of_range", [encounter(0, 1), encounter(12, 1), encounter(1, 0),
                                                      encounter(1, 5), encounter(255, 255)])
    dispatch_seed("npc_talk_encounter_cut", [encounter(3), encounter()])
    dispatch_seed("npc_talk_story", [story(5, 8)])
    dispatch_seed("npc_talk_story_each_stage", [story(2, s) for s in range(1, 11)])
    dispatch_seed("npc_talk_story_out_of_range", [story(1, 0), story(1, 11), story(1, 1), story(9, 10),
                                                  story(255, 255)])
    dispatch_seed("npc_talk_story_cut", [story(2), story()])
    dispatch_seed("npc_talk_story_then_encounter", [story(3, 3), encounter(4, 2), encounter(4, 3)])


if __name__ == "__main__":
    main()

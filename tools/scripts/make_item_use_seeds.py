#!/usr/bin/env python3
"""Writes the seeds of the item-use fuzz target (fuzz/seeds/item_use). Run
once by hand from the repository's top folder; the output is committed.

The target reads its input from the front (see fuzz/item_use.cpp): the
flags (1 battle, 2 tournament server, 4 cross server, 8 in a team, 16 the
team's leader, 32 quiz running, 64 riding), the scene's map and the own map
(16-bit little-endian), the war kind, the battle map (16-bit), the safe-zone
row, the attribute-weapon flags, the clay-doll value (16-bit), the two
status bytes; then records: 0 bag slot, 1 item record, 2 role values,
3 press, 4 active effect, 5 answer."""
import os
import struct


def header(flags=0, scene=1000, own=1000, war=0, battle_map=0, safe=0, weapons=0, clay=0, look=1, battle_look=1):
    return struct.pack("<BHHBHBBHBB", flags, scene, own, war, battle_map, safe, weapons, clay, look, battle_look)


def bag(bag_no, slot, item, second=1, third=200, state=0):
    return struct.pack("<BBHHHBB", 0, bag_no, slot, item, second, third, state)


def record(k, number, category, use_kind=0, use_value=0, place=0, eff1=0, eff2=0, eff2_value=0, plus174=0):
    return struct.pack("<BBHBBIBHHbH", 1, k, number, category, use_kind, use_value, place, eff1, eff2, eff2_value,
                       plus174)


def role(coma=0, c10=0, c12=0, points=20000, essence=100, max_essence=120, spirit=90, max_spirit=90, literacy=80,
         combat=12000000, satiety=0, pet=0, flags=0, killing=0, pk=0, art=1201, level=30):
    return struct.pack("<BBBBHHHHHHIBBBiBHH", 2, coma, c10, c12, points, essence, max_essence, spirit, max_spirit,
                       literacy, combat, satiety, pet, flags, killing, pk, art, level)


def press(slot, tab, x=300, y=250, first_row=None, cell=None):
    row = slot // 5 if first_row is None else first_row
    return struct.pack("<BBBihh", 3, slot % 5 if cell is None else cell, tab, row, x, y)


def effect(effect_id, remaining=600):
    return struct.pack("<BBH", 4, effect_id, remaining)


def answer(ok=True):
    return struct.pack("<BB", 5, 0 if ok else 1)


def use(item, category, slot=0, bag_no=3, k=0, **fields):
    """An item with its record in a bag slot, pressed."""
    return record(k, item, category, **fields) + bag(bag_no, slot, item) + press(slot, bag_no)


SEEDS = {
    # Plain uses by category, and the food whose satiety would pass 100.
    "medicine": header() + role() + use(28001, 18),
    "food": header() + role() + use(31005, 21, eff1=40, eff2=52, eff2_value=30),
    "food_full": header() + role(satiety=80) + use(31005, 21, eff1=40, eff2=52, eff2_value=30),
    "medicine_battle": header(flags=1, war=1) + role() + use(28001, 18),
    "medicine_battle_group": header(flags=1, war=12, battle_map=9602) + role() + use(28001, 19),
    "bodyguard_battle": header(flags=1, war=3) + role() + use(28100, 38),
    # Elixirs, pills with a flag or a counter, timers.
    "elixir": header() + role() + use(28254, 20),
    "elixir_twice": header() + role() + use(28254, 20) + press(0, 3),
    "sun_pill": header() + role() + use(28216, 20),
    "counted_pills": header() + role() + use(28219, 20) + press(0, 3) + press(0, 3),
    "sun_elixir_war": header(flags=1, war=6) + role() + use(28249, 20),
    "timer_pill": header() + role() + use(28202, 20) + press(0, 3),
    "quick_points": header() + role(points=500) + use(63555, 20),
    # Books and study-point stores.
    "manual_ok": header() + role() + use(58264, 31) + answer(True),
    "manual_cancel": header() + role() + use(58264, 31) + answer(False),
    "manual_few_points": header() + role(points=9999) + use(58264, 31),
    "book": header() + role() + use(57701, 31, plus174=1201),
    "book_no_art": header() + role(art=0, level=0) + use(57701, 31, plus174=1201),
    "book_top_level": header() + role(level=200) + use(57701, 31, plus174=1201),
    "book_battle": header(flags=1, war=1) + role() + use(57701, 31, plus174=1201),
    "secret_book": header() + role() + use(33612, 31),
    # Equipment: put on, refused in a battle with an attribute weapon, on the
    # uniform maps, on the tournament server, a uniform on the cross server.
    "helmet": header() + role() + use(1003, 1, bag_no=1, place=1),
    "helmet_attribute_weapon": header(flags=1, war=1, weapons=4) + role() + use(1003, 1, bag_no=1, place=1),
    "uniform_map": header(scene=1744, own=1744) + role() + use(1003, 1, bag_no=1, place=1),
    "uniform_piece": header(scene=1744, own=1744) + role() + use(11128, 1, bag_no=1, place=1),
    "tournament_piece": header(flags=2) + role() + use(11176, 1, bag_no=1, place=1),
    "cross_server_uniform": header(flags=4) + role() + use(11177, 2, bag_no=2, place=2),
    # Entry refusals.
    "special_scene": header(scene=6457) + role() + use(28001, 18),
    "quiz": header(flags=32, scene=1300) + role() + use(28001, 18),
    "locked": header() + role() + record(0, 28001, 18) + bag(3, 0, 28001, state=2) + press(0, 3),
    "tool_in_use": header() + role() + record(0, 28001, 18) + bag(3, 0, 28001, state=4) + press(0, 3),
    "jail": header(own=1802) + role() + use(28001, 18),
    "merchant": header(look=12) + role() + use(56001, 31),
    "clay_doll": header(flags=1, war=1, clay=58603) + role() + use(28001, 18),
    "coma": header() + role(coma=31) + use(28001, 18),
    "war_kind_25": header(flags=1, war=25) + role() + use(48016, 20),
    "no_record": header() + role() + bag(3, 0, 40001) + press(0, 3),
    # Gate, shrine, effect items, filters.
    "team_member": header(flags=8) + role() + use(48013, 20),
    "team_item": header(flags=8) + role() + use(58521, 20),
    "plain_and_hide": header() + role() + use(28409, 20),
    "shrine": header(own=2807) + role() + use(33780, 20),
    "effect_plain": header() + role() + use(63100, 20, use_kind=6, use_value=4),
    "effect_active": header() + role() + effect(1) + use(63100, 20, use_kind=6, use_value=1) + answer(True),
    "effect_practice": header() + role() + use(63100, 20, use_kind=6, use_value=3),
    "effect_missing": header() + role() + use(63100, 20, use_kind=6, use_value=99),
    "pet_food": header() + role(pet=1) + use(40788, 20) + answer(True),
    "pet_mode": header() + role() + use(63026, 20),
    "requirement_flag": header() + role(flags=0) + use(31701, 20),
    "work_tool_team": header(flags=8) + role() + use(45201, 34, bag_no=4),
    "load_pack": header() + role() + use(37174, 20),
    # Categories 6, 25, 30, 44 and the use kinds of stage 9.
    "hidden_weapon_safe_zone": header(flags=1, war=5, safe=95) + role() + use(16001, 6),
    "hidden_weapon": header(flags=1, war=1) + role() + use(16001, 6),
    "special_item": header() + role() + use(35041, 25),
    "limited_item": header() + role() + use(37307, 30),
    "card_set": header() + role() + use(55001, 44),
    "pet_card": header() + role() + use(54001, 44),
    "slot_machine": header() + role() + use(37900, 20, use_kind=1, use_value=3),
    "exchange_list": header() + role() + use(37901, 20, use_kind=1, use_value=4),
    "use_kind_plain": header() + role() + use(37902, 20, use_kind=1, use_value=9),
    # Cells past a bag, bags outside 1..4, rows far down.
    "cell_bounds": header() + role() + bag(3, 514, 28001) + record(0, 28001, 18) + press(514, 3)
    + press(0, 0) + press(0, 5) + press(0, 255) + press(0, 3, first_row=103) + press(0, 3, first_row=-1)
    + press(0, 3, first_row=0x7FFFFFFF) + press(0, 3, cell=19, first_row=99),
    # Several items and records in one input.
    "mixed": header() + role() + record(0, 28001, 18) + record(1, 31005, 21, eff1=40, eff2=52, eff2_value=30)
    + record(2, 28254, 20) + record(3, 1003, 1, place=1) + bag(3, 0, 28001) + bag(3, 1, 31005) + bag(3, 2, 28254)
    + bag(1, 0, 1003) + press(0, 3) + press(1, 3) + press(2, 3) + press(0, 1),
}


def main():
    out = "fuzz/seeds/item_use"
    os.makedirs(out, exist_ok=True)
    for name, data in SEEDS.items():
        with open(os.path.join(out, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()

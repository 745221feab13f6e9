#!/usr/bin/env python3
"""Writes the stage_dispatch seeds of the self-made art creation (message
182, sub-codes 5-14 and 18). The target opens no window by itself, so the
seeds that reach the windows first give the fresh role what the first set
asks ([123] attributes, [118] the basic inner power), then open them with
the messages the server sends: 18 the wizard's step 1, 7 (2, 1) the
combined step 4 (creator's or partner's side), 12 the light chooser in its
light-change mode, 9 the preview; the other sub-codes then arrive with the
windows open, whole and cut inside a field, and 10 or 11 ends the creation
with everything open. Run from the repository's top folder; the output is
committed."""
from dispatch_seeds import dispatch_seed, le16, le32, message

ATTRIBUTES = 123
TABLE_VALUES = 118
CREATION = 182
OWN = 5000       # the own id of the target's game stage
PARTNER = 10002  # another player
REFERENCE = 1203
LIGHTS = (2, 5, 11, 16)
SOUND = 12


def attribute(code, value):
    return bytes([code, 0 if value < 0 else 1]) + le32(value)


def prepare_role():
    """Combat experience, fame, 江湖历练, comprehension and learning points
    of the first set, then the basic inner power's level 60."""
    values = [(43, 5000000), (61, 2000), (68, 2000), (32, 45), (40, 65200)]
    return [message(ATTRIBUTES, b"".join(attribute(c, v) for c, v in values)),
            message(TABLE_VALUES, bytes([100, 5, 1, 1]) + le32(60))]


def sub(code, body=b""):
    return message(CREATION, bytes([code]) + body)


def new_set(created):
    return sub(18, bytes([created]))


def challenge(step, result, creator=OWN, partner=PARTNER):
    return sub(7, bytes([step, result]) + le32(creator) + le32(partner))


def partner_choice(reference, name=b""):
    return sub(8, le16(reference) + name)


def preview(creator, partner, lights=LIGHTS, sound=SOUND):
    return sub(9, le32(creator) + le32(partner) + bytes(lights) + bytes([sound]))


def invite(inviter, kind):
    return sub(5, le32(inviter) + bytes([kind]))


def invite_answer(partner, answer):
    return sub(6, le32(partner) + bytes([answer]))


def byte_sub(code, value):
    return sub(code, bytes([value]))


def cut(framed, dropped):
    """The message with its last `dropped` payload bytes left out (framed
    again, so the next message still starts where it should)."""
    assert framed[1] < 255 and dropped < framed[1]
    return message(framed[0], framed[2:len(framed) - dropped])


NAME = "飞云".encode("gbk")

# The wizard's step 1 with the other sub-codes arriving: a busy refusal of
# an invitation, a challenge result of no step, a failed challenge that
# closes it, a second opening, a full count, invitation failures, the end.
dispatch_seed("art_creation_wizard", prepare_role() + [
    new_set(0), invite(PARTNER, 2), challenge(1, 1), challenge(1, 2), new_set(0), new_set(3),
    byte_sub(14, 1), byte_sub(14, 4), byte_sub(14, 15), byte_sub(11, 1)])

# The combined step 4: the creator's side (replacing step 1), the partner's
# choice with and without a name, the partner's answers, its failed
# challenge, then the partner's side and its preview twice (the second
# restarts it), a sound outside 1..120, and the end of the creation.
dispatch_seed("art_creation_combined", prepare_role() + [
    new_set(0), challenge(2, 1), partner_choice(REFERENCE, NAME), partner_choice(REFERENCE),
    invite_answer(PARTNER, 1), invite_answer(PARTNER, 2), challenge(2, 2),
    challenge(2, 1, PARTNER, OWN), preview(PARTNER, OWN), preview(PARTNER, OWN, (81, 1, 9, 16)),
    preview(PARTNER, OWN, sound=0), byte_sub(13, 1), byte_sub(10, 1)])

# The light chooser of a light change and the own preview over it, the
# change's results, a preview with a sound outside 1..120, the end.
dispatch_seed("art_creation_chooser", [
    byte_sub(12, 1), byte_sub(12, 2), preview(OWN, 0), preview(OWN, 0, sound=121), byte_sub(13, 1),
    byte_sub(13, 2), byte_sub(12, 1), byte_sub(11, 2)])

# Every window at once: the wizard's step 4, the chooser and the preview,
# then the messages cut inside a field while they are open, and the end.
dispatch_seed("art_creation_all_open_cut", prepare_role() + [
    new_set(0), challenge(2, 1), byte_sub(12, 1), preview(OWN, PARTNER),
    sub(8, b"\x03"), cut(preview(OWN, PARTNER), 3), cut(challenge(2, 1), 6), sub(7, b"\x02"), sub(5, le32(PARTNER)[:2]),
    sub(6, le32(PARTNER)), sub(12), sub(13), sub(14), sub(18), sub(11), sub(10), byte_sub(10, 2)])

# Each sub-code whole with no window open.
dispatch_seed("art_creation_whole", [
    invite(PARTNER, 2), invite_answer(PARTNER, 1), invite_answer(PARTNER, 2),
    challenge(1, 1), challenge(1, 2), challenge(2, 1), challenge(2, 2), challenge(2, 2, PARTNER, OWN),
    partner_choice(REFERENCE, NAME), preview(OWN, 0), preview(PARTNER, OWN, sound=121),
    byte_sub(10, 1), byte_sub(10, 2), byte_sub(11, 1), byte_sub(11, 2), byte_sub(11, 3), byte_sub(13, 1),
    byte_sub(14, 3), byte_sub(14, 255), new_set(0), new_set(2), new_set(3), new_set(255)])

# Each sub-code cut inside a field, and ids below 0.
dispatch_seed("art_creation_cut", [
    sub(5), cut(invite(PARTNER, 2), 3), cut(invite(PARTNER, 2), 1), invite(-1, 2),
    cut(invite_answer(PARTNER, 1), 2), cut(invite_answer(PARTNER, 1), 1), invite_answer(-5, 1),
    sub(7), sub(7, b"\x01"), cut(challenge(2, 1), 7), cut(challenge(2, 1), 2), cut(challenge(2, 2), 5),
    sub(8), sub(8, b"\xB3"), cut(preview(OWN, 0), 6), cut(preview(OWN, 0), 1), preview(-1, 0),
    sub(10), sub(11), sub(12), sub(13), sub(14), sub(18)])

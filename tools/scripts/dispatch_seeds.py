"""What the stage_dispatch seed generators share: little-endian fields,
one message of the input (its opcode, its length byte, or 255 and the
length as 16 bits for a payload of 255 bytes or more, then the payload) and
the seed file of the game stage with its raw opcodes."""
import os
import struct

DISPATCH = "fuzz/seeds/stage_dispatch"
LONG_LENGTH = 255


def le16(v):
    return struct.pack("<H", v)


def le32(v):
    """A 32-bit field of either sign."""
    return struct.pack("<i", v) if v < 0 else struct.pack("<I", v)


def message(opcode, payload):
    assert len(payload) < 65536
    if len(payload) < LONG_LENGTH:
        return bytes([opcode, len(payload)]) + payload
    return bytes([opcode, LONG_LENGTH]) + le16(len(payload)) + payload


def cuts(msgs):
    """Each short-length message once more, one byte short: its length byte
    one less and its last byte gone, so the handler sees a cut field."""
    out = []
    for m in msgs:
        if len(m) > 3 and m[1] < 255:
            out.append(bytes([m[0], m[1] - 1]) + m[2:-1])
    return out


def dispatch_seed(name, messages, command=None):
    """First byte 1: the game stage, raw opcodes. With a command: bit 3 set
    and the command panel command (16 bits) that runs before the messages."""
    head = b"\x01" if command is None else b"\x09" + le16(command)
    with open(os.path.join(DISPATCH, name), "wb") as f:
        f.write(head + b"".join(messages))

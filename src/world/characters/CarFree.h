#pragma once
// Whether a map character is free to take on a fight: its state is neither
// 2 nor 3 and, when it walks in a group, it leads the group.
class Tqo_Man;

bool IsCarFree(const Tqo_Man& man);

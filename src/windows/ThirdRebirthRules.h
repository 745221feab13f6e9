#pragma once
// The rules of the third rebirth: the own character may take it when its art
// table holds a high-level art of each of two families (the first: skills
// 2202, 3843, 4023-4031 above level 137; the second: the ultimate arts above
// level 341, or those of the later group at 350 or more) and one of the
// third family (3827, 4010, 4018-4021, 4247) above level 269.
bool ThirdRebirthSkillTest();

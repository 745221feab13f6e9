#pragma once
// The rules of the third rebirth.
// Least version: the skill thresholds are not known yet; no character meets them
bool ThirdRebirthSkillTest();

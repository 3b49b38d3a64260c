#pragma once
#include <QtGlobal>

// Capacities of one tournament schedule. The tables are sized by them once and never grow.
constexpr int MAX_TOURNEY_CHURCHES = 200;
constexpr int MAX_TOURNEY_TEAMS = 200;
constexpr int MAX_TOURNEY_DIVISIONS = 9;
constexpr int MAX_TOURNEY_QUIZZERS = 1000;
constexpr int MAX_SCHEDULE_ROUNDS = 2000;
constexpr int MAX_SCHEDULE_ROOMS = 100;
constexpr int MAX_DIVISIONS_TO_SHARE = 8; // rooms of a division are shared with at most 8 others
constexpr qint32 BASE_ROOKIE_YEAR = 2000; // rookie year reported for an unknown quizzer
constexpr int MAX_MATCHES_PER_TEAM = 200; // per-team match statistics of the results analyser
constexpr int MAX_TEAMS_IN_SCHEDULE_MATCH = 4;
constexpr int MAX_QUIZZERS_IN_SCHEDULE_MATCH = 28; // 4 teams of 7 quizzers

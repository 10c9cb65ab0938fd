#pragma once
// The forecast's filter texts for the open game. The panel's own defaults were written for
// 5 of 36 and stay for it (and where no game is open); another game gets, for each filter,
// the middle of its value's exact law under a fair draw (stats/ValueLaws.h): the values left
// when each tail holding less than 2.5 % is cut. The codes of hot/warm/cold balls and of the
// difference zones are the game's most even splits, then "0XX".

#include "engine/forecast/Prognoz.h"

TPrognozFields GameFilterDefaults(int ballsInDraw, int maxBall);

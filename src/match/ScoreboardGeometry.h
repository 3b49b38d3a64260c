#pragma once

// Where the scoreboard's parts go for one panel size and team count, worked out before any
// control moves, so that the numbers can be checked on their own. Lengths are whole pixels;
// positions inside a team are relative to its team panel, those of the boxes to the bottom panel.
struct TScoreboardGeometry
{
    int teams = 1;     // team panels shown
    int seats = 1;     // seat pictures shown per team
    int marginH = 0;   // between and beside the team panels
    int marginV = 0;   // above the team panels
    int teamWidth = 0; // of each team panel
    int teamHeight = 0;
    int pictureWidth = 0; // a seat picture, from the pictures' best fit
    int pictureHeight = 0;
    int seatGap = 0;  // between two seat pictures
    int seatLeft = 0; // of the first seat picture
    int orderTop = 0; // the jump-order label over a picture
    int orderHeight = 0;
    int orderFont = 0;
    int scoreHeight = 0; // the score panel, at the team panel's top
    int nameHeight = 0;
    int nameFont = 0;
    int scoreTop = 0;
    int scoreLabelHeight = 0;
    int scoreFont = 0;
    int eftHeight = 0;
    int eftFont = 0;
    int placementFont = 0;
    int listTop = 0; // the list panel, below the seat panel
    int listHeight = 0;
    int rowHeight = 0; // of every quizzer list row
    int listFont = 0;
    int scoreColumn = 0; // the list columns
    int errorsColumn = 0;
    int nameColumn = 0;
    int bottomTop = 0; // the bottom panel, across the whole width
    int bottomHeight = 0;
    int boxWidth = 0; // the question box at the left, the clock box at the right
    int boxHeaderHeight = 0;
    int boxHeaderFont = 0;
    int boxNumberTop = 0;
    int boxNumberHeight = 0;
    int boxNumberFont = 0;
    int boxFooterTop = 0; // the tournament name, the next-match line
    int boxFooterHeight = 0;
    int boxFooterFont = 0;
    int alertFont = 0;

    int TeamLeft(int teamNum) const { return marginH + (teamNum - 1) * (teamWidth + marginH); } // 1..teams
    int SeatX(int seat) const { return seatLeft + (seat - 1) * (pictureWidth + seatGap); }      // 1..seats
};

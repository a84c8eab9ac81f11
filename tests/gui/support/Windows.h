#pragma once

class QWidget;

// Deletes every screen window left open by a test (the splash, the menu,
// the calculators, the chart, the calculation sheet), so that the next test starts with none.
void deleteScreens();

// What the close box of a window's frame does: a close request from outside.
void pressCloseBox(QWidget* window);

#pragma once

// The pomodoro widget's views: its QML types and its card and detail in the view registry.
namespace PomodoroViews {

void install();

}

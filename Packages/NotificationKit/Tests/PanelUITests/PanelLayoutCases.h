/*
 * Supplies the parameter values and the name generator that a value-parameterised GoogleTest suite
 * takes, so that one test body runs per design mode.
 */
#pragma once

#include "PanelUI/Panel/PanelRootModel.h"

#include <gtest/gtest.h>

#include <string>

// The four design modes, for tests that run once per panel layout.
struct LayoutCase {
    const char* name;
    PanelRootModel::Layout layout;
    const char* designMode;
};

inline const auto layouts = ::testing::Values(LayoutCase { "panel", PanelRootModel::Layout::docked, "panel" },
                                              LayoutCase { "panelClassic", PanelRootModel::Layout::docked, "panelClassic" },
                                              LayoutCase { "floating", PanelRootModel::Layout::floating, "floating" },
                                              LayoutCase { "floatingPlain", PanelRootModel::Layout::floating, "floatingPlain" });

// GoogleTest accepts letters, digits and underscores here and needs unique names, which a new case
// must respect.
inline std::string layoutName(const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; }

// What a test program's files share besides the library headers: GoogleTest, GoogleMock
// and Qt Test.
#pragma once

#include "Precompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QtTest/QSignalSpy>
#include <QtTest/QTest>

#pragma once

#include "engine/EnumNames.h"

namespace Engine::Platform {

/// A key of the keyboard, as designer data names it (by number in files). Printable keys are their
/// ASCII character (letters lower case); the others follow in a block of their own.
QORV_ENUM(KeyCode, int,
          None = 0, Backspace = 8, Tab = 9, Return = 13, Escape = 27, Space = 32, Quote = 39, Comma = 44,
          Minus = 45, Period = 46, Slash = 47, Alpha0 = 48, Alpha1 = 49, Alpha2 = 50, Alpha3 = 51, Alpha4 = 52,
          Alpha5 = 53, Alpha6 = 54, Alpha7 = 55, Alpha8 = 56, Alpha9 = 57, Semicolon = 59, Equals = 61,
          LeftBracket = 91, Backslash = 92, RightBracket = 93, BackQuote = 96, A = 97, B = 98, C = 99, D = 100,
          E = 101, F = 102, G = 103, H = 104, I = 105, J = 106, K = 107, L = 108, M = 109, N = 110, O = 111,
          P = 112, Q = 113, R = 114, S = 115, T = 116, U = 117, V = 118, W = 119, X = 120, Y = 121, Z = 122,
          Delete = 127, KeypadEnter = 271, UpArrow = 273, DownArrow = 274, RightArrow = 275, LeftArrow = 276,
          Insert = 277, Home = 278, End = 279, PageUp = 280, PageDown = 281, F1 = 282, F2 = 283, F3 = 284,
          F4 = 285, F5 = 286, F6 = 287, F7 = 288, F8 = 289, F9 = 290, F10 = 291, F11 = 292, F12 = 293,
          RightShift = 303, LeftShift = 304, RightControl = 305, LeftControl = 306, RightAlt = 307,
          LeftAlt = 308)

} // namespace Engine::Platform

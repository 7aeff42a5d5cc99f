#include "tests/editions/minor/MinorTestSupport.h"

#include "engine/Json.h"

#include <gtest/gtest.h>

namespace QorvMinorTest {

Engine::ValueDict Dict(std::string_view json) {
    std::optional<Engine::Value> parsed = Engine::Json::Parse(json);
    EXPECT_TRUE(parsed && parsed->AsDict()) << json;
    return parsed && parsed->AsDict() ? *parsed->AsDict() : Engine::ValueDict{};
}

} // namespace QorvMinorTest

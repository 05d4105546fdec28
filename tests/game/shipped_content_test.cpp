#include "engine/scene/content_survey.h"
#include "support/engine_test.h"

namespace zarv {
namespace {

using ShippedContent = EngineTest;

TEST_F(ShippedContent, EveryFileLoads) {
    for (const std::string& error : SurveyContent().errors) ADD_FAILURE() << error;
}

}  // namespace
}  // namespace zarv

#include "drill/QuestionEngine.h"

#include "core/mGlobals.h"
#include "platform/Platform.h"

namespace QuestionEngine {

int factorDraw()
{
    double r = platform::randomReal();
    // Keep the conversion defined even for a draw outside [0, 1] (or NaN).
    if (!(r >= 0.0))
        r = 0.0;
    if (r > 1.0)
        r = 1.0;
    int f = static_cast<int>(r * 14.0) - 1;
    if (f < 0)
        f = 0;
    if (f > 12)
        f = 12;
    return f;
}

namespace {

// Draws a question into the shared state. With avoidRepeat, a drawn factor
// equal to the previous question's is drawn again, as often as needed.
Question drawQuestion(bool avoidRepeat)
{
    using namespace mGlobals;
    int p = NumToUseAsPri; // the start window only ever sets 1 to 12 or 999
    if (PrimaryFactor == 999) {
        p = factorDraw();
        while (avoidRepeat && p == NumToUseAsPri)
            p = factorDraw();
        NumToUseAsPri = p;
    }
    if (PrimaryFactor < 13) {
        p = PrimaryFactor;
        NumToUseAsPri = PrimaryFactor;
    }
    int s = factorDraw();
    while (avoidRepeat && s == SecondaryFactor)
        s = factorDraw();
    SecondaryFactor = s;
    Result = p * s;
    return {p, s, Result};
}

} // namespace

Question firstQuestion() { return drawQuestion(false); }

Question nextQuestion() { return drawQuestion(true); }

} // namespace QuestionEngine

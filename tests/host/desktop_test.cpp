/*
 * Checks what the desktop host supplies in place of a phone: Java objects and plug-ins, a pinch
 * made from the mouse wheel, the processor speed and the player's language. The Java and wheel
 * tests need a launched app, the latter because its touches are read back through Input after each
 * frame. The last two tests call plain functions on literal text.
 */
#include <sstream>

#include "host/desktop/desktop_device.h"
#include "host/desktop/languages.h"
#include "host/desktop/wheel_pinch.h"
#include "platform/ports/java.h"
#include "support/app_test.h"

namespace {

using namespace platform;

class DesktopTest : public support::AppTest {
 protected:
  void SetUp() override { Launch(); }
};

TEST_F(DesktopTest, JavaKnowsTheLocaleAndTheDisplay) {
  java().SetLanguage("Hindi");
  const JavaRef locale = Java::Class("java/util/Locale");
  // The locale passed in says in which language to name the language; US gives the English name.
  EXPECT_EQ(locale->Call<JavaRef>("getDefault")
                ->Call<std::string>("getDisplayLanguage", locale->Get<JavaRef>("US")),
            "Hindi");

  // Class names may be written with dots, as here, or with slashes, as for the locale above.
  const JavaRef metrics = Java::New("android.util.DisplayMetrics");
  const JavaRef window_manager = Java::CurrentActivity()->Call<JavaRef>("getWindowManager");
  // getMetrics returns nothing and fills the object it is given, so the metrics are created first.
  window_manager->Call<JavaRef>("getDefaultDisplay")->Call("getMetrics", metrics);
  EXPECT_EQ(metrics->Get<float>("ydpi"), window().dots_per_inch);
}

TEST_F(DesktopTest, APlugInCallsItsListenerAndFailuresAreExceptions) {
  const auto plug_in = std::make_shared<JavaProxy>("com.example.Counter");
  plug_in->On("count", [](const JavaArguments& arguments) {
    // The plug-in answers through the listener it was handed. The number is sent as 64 bits
    // because the listener reads it as that type.
    JavaArgument<JavaRef>(arguments, 0)->Call("onCounted", std::int64_t{3});
  });
  java().Register(plug_in);
  std::int64_t counted = 0;
  const auto listener = std::make_shared<JavaProxy>("com.example.CounterListener");
  listener->On("onCounted",
               [&](const JavaArguments& given) { counted = JavaArgument<std::int64_t>(given, 0); });

  const JavaRef counter = Java::Class("com.example.Counter");
  counter->Call("count", listener);
  EXPECT_EQ(counted, 3);

  // Looking for a class that may be missing gives null, while creating one throws.
  EXPECT_FALSE(Java::FindClass("com.example.Missing"));
  EXPECT_THROW(Java::New("com.example.Missing"), JavaException);
  EXPECT_THROW(counter->Call("missing"), JavaException);
  // Besides an unknown method, a call throws for a missing argument, one of the wrong type, a null
  // reference that the handler calls into, and a result expected from a handler that returns none.
  EXPECT_THROW(counter->Call("count"), JavaException);
  EXPECT_THROW(counter->Call("count", "text"), JavaException);
  EXPECT_THROW(counter->Call("count", JavaRef()), JavaException);
  EXPECT_THROW(counter->Call<JavaRef>("count", listener), JavaException);
}

TEST_F(DesktopTest, TheWheelPinchesWithTwoFingersThatNeverTap) {
  for (const float notches : {1.0f, -1.0f, 30.0f, -30.0f}) {
    host::WheelPinch pinch(1);
    pinch.Roll(notches, {360, 640});
    float spread = 0;
    for (int frame = 0; frame < 90; ++frame) {
      // The pinch moves before the frame is stepped, so that this frame's touches already include
      // the move.
      pinch.Advance(kFrameSeconds, 720);
      Step();
      const auto touches = Input::touches();
      if (touches.empty()) continue;
      ASSERT_EQ(touches.size(), 2);
      EXPECT_LT(touches[0].position.x, touches[1].position.x);
      // The fingers have to vanish without an Ended phase, so that nothing takes them for a tap.
      EXPECT_NE(touches[0].phase, TouchPhase::Ended);
      // Adds up how much the gap between the fingers changes, frame by frame.
      spread += touches[1].delta.x - touches[0].delta.x;
    }
    // Dividing by the signed notches makes both directions positive: each notch must give 30 to
    // 50, so -30 notches close the gap by 900 to 1500 in all. The 90 frames must also be enough to
    // let go.
    EXPECT_NEAR(spread / notches, 40, 10) << notches;
    EXPECT_TRUE(Input::touches().empty());
  }
}

TEST(DesktopFacts, TellTheSpeedOfTheFirstProcessor) {
  struct Case {
    std::string listing;
    std::string top_kilohertz;
    int megahertz;
  };
  const Case cases[] = {
      {"processor\t: 0\nmodel name\t: Some CPU\ncpu MHz\t\t: 2445.412\n\nprocessor\t: 1\ncpu MHz\t\t: 3000\n",
       "1800000\n", 2445},
      {"processor\t: 0\nBogoMIPS\t: 48.00\n", "1800000\n", 1800},
      {"processor\t: 0\nBogoMIPS\t: 48.00\n", "", 0},
      {"cpu MHz without a colon\n", "none\n", 0}};
  // The first "cpu MHz" line wins and loses its fraction: 2445.412 gives 2445. Without such a line
  // the top frequency in kilohertz is divided by 1000, so 1800000 gives 1800. If neither can be
  // read the answer is 0.
  for (const auto& [listing, top_kilohertz, megahertz] : cases) {
    std::istringstream cpuinfo(listing), cpufreq(top_kilohertz);
    EXPECT_EQ(host::DesktopDevice::ProcessorMegahertz(cpuinfo, cpufreq), megahertz)
        << listing << top_kilohertz;
  }
}

TEST(Languages, ComeFromTheLocale) {
  // Territory and encoding do not matter, and the plain C locale counts as English. A three-letter
  // code such as fil must not be read as its first two letters.
  EXPECT_EQ(host::LanguageOfLocale("ru_RU.UTF-8"), "Russian");
  EXPECT_EQ(host::LanguageOfLocale("C.UTF-8"), "English");
  EXPECT_EQ(host::LanguageOfLocale("fil_PH"), "Unknown");
}

}  // namespace

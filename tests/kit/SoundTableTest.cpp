// A feature's sound table: every clip keeps its name and order and peaks where the table says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/kit/SoundTable.h"

namespace {

using W = engine::Waveform;

// Renders a small table of one quiet and one loud clip at two peak levels, and checks that names
// and order are kept and that both clips reach the same peak.
TEST(SoundTable, RendersEveryClipInOrderAtThePeak) {
    const std::vector<content::SoundClipDef> clips = {
        {"quiet_beep", {{{.wave = W::Sine, .freq = 440, .duration = 0.1f, .volume = 0.1f}}}},
        {"loud_pair",
         {{{.wave = W::Square, .freq = 220, .duration = 0.2f, .volume = 1.0f}},
          {{.wave = W::Noise, .freq = 0, .duration = 0.1f, .volume = 0.5f}, 0.05f, 0.5f}}},
    };
    for (const float peakDb : {-4.0f, -7.0f}) {
        SCOPED_TRACE(peakDb);
        const std::vector<content::RenderedClip> out = content::RenderSoundTable(clips, peakDb);
        ASSERT_EQ(out.size(), clips.size());
        for (size_t i = 0; i < clips.size(); ++i) {
            EXPECT_EQ(out[i].name, clips[i].name);
            ASSERT_FALSE(out[i].samples.empty());
            float peak = 0;
            for (float s : out[i].samples)
                peak = std::max(peak, std::fabs(s));
            // The level is in decibels below full scale: -4 gives about 0.63 and -7 about 0.45.
            // The beep's own volume of 0.1 must therefore be raised to match.
            EXPECT_NEAR(peak, std::pow(10.0f, peakDb / 20), 0.01f) << clips[i].name;
        }
    }
}

} // namespace

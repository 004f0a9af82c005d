#pragma once

#include <QString>

#include <vector>

// The game's sounds, each made from scratch by TSynth: soft plucks and chimes for
// the board and the Start button, a short arpeggio for a win, a falling tone for
// giving up, a hummed "mm-hm" and a crowd's applause for the about boxes.
class TSoundBook {
public:
    struct TSound {
        QString Name;  // resource name, e.g. "IDWAV_LUMOSET"
        std::vector<float> Samples;
    };

    static std::vector<TSound> All();

    static std::vector<float> LumoSet();
    static std::vector<float> LumoDel();
    static std::vector<float> LumoOwnerSet();
    static std::vector<float> StartMove();
    static std::vector<float> StartUnmove();
    static std::vector<float> StartPush();
    static std::vector<float> StartUnpush();
    static std::vector<float> Winner();
    static std::vector<float> GiveUp();
    static std::vector<float> ISee();
    static std::vector<float> Applause();
};

#include "stagegen/StageGenerator.h"

#include <algorithm>
#include <array>

namespace StageGen {

namespace {

// splitmix64: a tiny generator whose sequence is fixed by its seed alone
// (the standard distributions may differ between libraries; this does not).
class Random final {
public:
    explicit Random(std::uint64_t seed)
        : state(seed)
    {
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [low, high].
    int Range(int low, int high) { return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1)); }

private:
    std::uint64_t state;
};

enum class Kind {
    Gap1,
    StepUp1,
    StepDown,
    Block,
    Gap2,
    Wall,
    StepUp2,
    DownRun,
    UpBlock,
    LeftBlock,
    RightBlock,
    Gap3,
    Tall,
    Gap4,
    Count,
};

struct KindInfo {
    Kind kind;
    int unlock;
    // Obstacles that need the second jump get more room after them.
    bool needsDouble;
};

constexpr std::array<KindInfo, static_cast<size_t>(Kind::Count)> Kinds{{
    {Kind::Gap1, StageGenerator::GapStage, false},
    {Kind::StepUp1, StageGenerator::StepStage, false},
    {Kind::StepDown, StageGenerator::StepStage, false},
    {Kind::Block, StageGenerator::BlockStage, false},
    {Kind::Gap2, StageGenerator::WideGapStage, false},
    {Kind::Wall, StageGenerator::WallStage, true},
    {Kind::StepUp2, StageGenerator::HighStepStage, true},
    {Kind::DownRun, StageGenerator::DownStage, false},
    {Kind::UpBlock, StageGenerator::UpStage, false},
    {Kind::LeftBlock, StageGenerator::LeftStage, false},
    {Kind::RightBlock, StageGenerator::RightStage, false},
    {Kind::Gap3, StageGenerator::LongGapStage, true},
    {Kind::Tall, StageGenerator::TallStage, true},
    {Kind::Gap4, StageGenerator::LongestGapStage, true},
}};

constexpr int MaxFloor = 4;

class Builder final {
public:
    explicit Builder(int stageNumber)
        : stage(stageNumber)
        , random(0xC0BE5EEDull * static_cast<std::uint64_t>(stageNumber) + 17u)
    {
    }

    StageGenerator::Columns Build()
    {
        for (int x = 0; x < StageGenerator::RunwayColumns; ++x) {
            Pillar(0, x == 0 ? StageGenerator::Start : StageGenerator::Normal);
        }
        // A gentle first stage has three obstacles; the last ones nearly thirty.
        const int features = 3 + stage / 5;
        const Kind newest = _Newest();
        int after = 0; // extra room the last obstacle asks for
        for (int i = 0; i < features; ++i) {
            Run(BaseRun() + after + (i == 0 ? 0 : random.Range(0, 2)));
            // The stage that brings in a kind of obstacle shows it at every
            // other obstacle.
            Kind kind = (newest != Kind::Gap1 && i % 2 == 0) ? newest : _Choose();
            after = Emit(kind);
        }
        Run(BaseRun() + after + 2);
        Pillar(floor, StageGenerator::Goal);
        return std::move(columns);
    }

private:
    // Flat road between obstacles: ten columns at first, four from stage 90.
    int BaseRun() const { return std::max(4, 10 - stage / 15); }

    void Pillar(int top, int topTile)
    {
        std::vector<int> column(StageGenerator::Rows, StageGenerator::Empty);
        for (int h = 0; h < top; ++h) {
            column[static_cast<size_t>(h)] = StageGenerator::Normal;
        }
        column[static_cast<size_t>(top)] = topTile;
        columns.push_back(std::move(column));
    }
    void Gap(int width)
    {
        for (int i = 0; i < width; ++i) {
            columns.emplace_back(StageGenerator::Rows, StageGenerator::Empty);
        }
    }
    void Run(int length)
    {
        for (int i = 0; i < length; ++i) {
            Pillar(floor, StageGenerator::Normal);
        }
    }

    Kind _Newest() const
    {
        for (const KindInfo& info : Kinds) {
            if (info.unlock == stage) {
                return info.kind;
            }
        }
        return Kind::Gap1;
    }

    bool _Usable(Kind kind) const
    {
        switch (kind) {
        case Kind::StepDown:
            return floor > 0;
        case Kind::StepUp1:
            return floor + 1 <= MaxFloor;
        case Kind::StepUp2:
            return floor + 2 <= MaxFloor;
        default:
            return true;
        }
    }

    Kind _Choose()
    {
        // Older kinds keep weight 4; newer ones grow in weight with the
        // stages since they came, so late stages lean on the hard ones.
        std::array<int, static_cast<size_t>(Kind::Count)> weights{};
        int total = 0;
        for (size_t i = 0; i < Kinds.size(); ++i) {
            const KindInfo& info = Kinds[i];
            if (info.unlock > stage || !_Usable(info.kind)) {
                continue;
            }
            int weight = 4 + (stage - info.unlock) / 15;
            if (info.kind == Kind::StepDown && floor >= 3) {
                weight += 6; // come down from high ground
            }
            weights[i] = weight;
            total += weight;
        }
        int pick = random.Range(0, total - 1);
        for (size_t i = 0; i < Kinds.size(); ++i) {
            if (pick < weights[i]) {
                return Kinds[i].kind;
            }
            pick -= weights[i];
        }
        return Kind::Gap1;
    }

    // Appends the obstacle; returns the extra flat room it needs after it.
    int Emit(Kind kind)
    {
        switch (kind) {
        case Kind::Gap1:
        case Kind::Gap2: {
            Gap(kind == Kind::Gap1 ? 1 : 2);
            // A single-jump gap may also land one lower.
            if (floor > 0 && random.Range(0, 2) == 0) {
                floor -= 1;
            }
            return 0;
        }
        case Kind::Gap3:
            Gap(3);
            return 1;
        case Kind::Gap4:
            Gap(4);
            return 1;
        case Kind::StepUp1:
            floor += 1;
            return 0;
        case Kind::StepUp2:
            floor += 2;
            return 1;
        case Kind::StepDown:
            floor -= std::min(floor, random.Range(1, 2));
            return 0;
        case Kind::Block:
            Pillar(floor + 1, StageGenerator::Normal);
            return 2;
        case Kind::UpBlock:
            Pillar(floor + 1, StageGenerator::Up);
            return 2;
        case Kind::LeftBlock:
            Pillar(floor + 1, StageGenerator::Left);
            return 2;
        case Kind::RightBlock:
            Pillar(floor + 1, StageGenerator::Right);
            return 2;
        case Kind::Wall:
            Pillar(floor + 2, StageGenerator::Normal);
            return 3;
        case Kind::Tall: {
            // A wall three high and two wide (too long to pass over: the
            // runner lands on it), a wall two high and two wide, or a step up
            // by three onto high ground.
            const int variant = random.Range(0, 2);
            if (variant == 0) {
                Pillar(floor + 3, StageGenerator::Normal);
                Pillar(floor + 3, StageGenerator::Normal);
                return 3;
            }
            if (variant == 1) {
                Pillar(floor + 2, StageGenerator::Normal);
                Pillar(floor + 2, StageGenerator::Normal);
                return 3;
            }
            if (floor + 3 <= MaxFloor) {
                floor += 3;
                return 1;
            }
            Pillar(floor + 3, StageGenerator::Normal);
            Pillar(floor + 3, StageGenerator::Normal);
            return 3;
        }
        case Kind::DownRun: {
            // Floor cubes that rise into place from below.
            const int length = random.Range(3, 5);
            for (int i = 0; i < length; ++i) {
                Pillar(floor, StageGenerator::Down);
            }
            return 0;
        }
        case Kind::Count:
            break;
        }
        return 0;
    }

    int stage;
    Random random;
    int floor = 0;
    StageGenerator::Columns columns;
};

void AppendInt(std::string& out, int value)
{
    out += std::to_string(value);
}

} // namespace

StageGenerator::Columns StageGenerator::Build(int stage)
{
    return Builder(stage).Build();
}

std::string StageGenerator::ToJson(const Columns& columns)
{
    const int width = static_cast<int>(columns.size());
    std::string out;
    out += "{ \"compressionlevel\":-1,\n \"height\":" + std::to_string(Rows) + ",\n \"infinite\":false,\n";
    out += " \"layers\":[\n        {\n         \"data\":[";
    // Row by row from the top: height Rows - 1 first.
    for (int row = 0; row < Rows; ++row) {
        const int h = Rows - 1 - row;
        out += row == 0 ? "" : ",\n                ";
        for (int x = 0; x < width; ++x) {
            if (x > 0) {
                out += ", ";
            }
            AppendInt(out, columns[static_cast<size_t>(x)][static_cast<size_t>(h)]);
        }
    }
    out += "],\n";
    out += "         \"height\":" + std::to_string(Rows) + ",\n";
    out += "         \"id\":1,\n         \"name\":\"cube\",\n         \"opacity\":1,\n";
    out += "         \"type\":\"tilelayer\",\n         \"visible\":true,\n";
    out += "         \"width\":" + std::to_string(width) + ",\n         \"x\":0,\n         \"y\":0\n        }],\n";
    out += " \"nextlayerid\":2,\n \"nextobjectid\":1,\n \"orientation\":\"orthogonal\",\n";
    out += " \"renderorder\":\"right-down\",\n \"tileheight\":32,\n";
    out += " \"tilesets\":[\n        {\n         \"columns\":7,\n         \"firstgid\":1,\n";
    out += "         \"image\":\"CubeTiledSheet.png\",\n         \"imageheight\":32,\n";
    out += "         \"imagewidth\":224,\n         \"margin\":0,\n         \"name\":\"CubeTiledSheet\",\n";
    out += "         \"spacing\":0,\n         \"tilecount\":7,\n         \"tileheight\":32,\n";
    out += "         \"tilewidth\":32\n        }],\n";
    out += " \"tilewidth\":32,\n \"type\":\"map\",\n \"version\":1,\n";
    out += " \"width\":" + std::to_string(width) + "\n}\n";
    return out;
}

} // namespace StageGen

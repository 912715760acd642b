/*
 * Finds the Chinese task text for an episode and level, both counted from 1. The position in a
 * table is the level and the position in kEpisodes is the episode, so the order of entries is the
 * only link between a text and its level. The views point at string literals, which last as long
 * as the program, so callers may keep them.
 */
#include "core/guidance/assistant_text.h"

#include <span>

namespace fm {
namespace {

// clang-format off
constexpr std::string_view InstructionEp1[] = {
    "走进房子，从外套上取下别针，放在沙发上，这样当Mordra坐着的时候，别针就会夹在她身上\n",
    "拿一个捕鼠器，在Mordra睡觉的时候把它放在旁边的桌子上，这样它就固定在她的手上了\n",
    "你得吓唬Mordra.\n把毯子扔出窗外，但首先你必须找到撬棍才能打开窗户. ",
    "把陷阱盖在房子的正门上，把Mordra锁在小屋里的那只搁浅的猫放生\n",
    "在Mordra洗手间的洗发水里涂上粉红色的染料来挑逗她\n 在她来之前做",
    "从橱柜里拿出Mordra的孩子们的照片，她对他们施加了很多折磨",
    "Mordra在地下室，首先你们需要拿起盒子放在地下室门附近，从冰箱里拿出她的巧克力蛋糕扔在厨房地板上",
    "找到棚屋里的喷雾，破坏一楼的墙壁，惹恼Mordra\n",
    "切换这两幅画，砸碎客厅里的小丑，吓得Mordra以为房子闹鬼 ",
    "Mordra在地下室藏了什么东西。揭露她以找到她隐藏的秘密",
};

// Level 5 is the last with a text here; level 6 falls outside and gets none.
constexpr std::string_view InstructionEp2[] = {
    "你必须偷一个女孩玩偶来惹恼Mordra，它就在这种毯子下面的床上。所以你必须找到它。",
    "Mordra非常喜欢巧克力。所以你必须偷这些巧克力，但首先你必须在一楼找到这个房间的钥匙",
    "你必须让Mordra感到恐怖。所以，首先拿到前门垫子下的棚屋门的钥匙，然后从盒子里拿出一个东西放在厨房里。",
    "你必须从这张边桌上拿到Mordra小时候的照片。但首先你必须在一楼的这些橱柜里找到这个房间的钥匙 ",
    "这只钱德勒就要掉下来了。所以你必须在它掉下来之前带Mordra靠近它，吓唬她。你可以在房子外面找到一只猫，把它放在沙发上。",
};

// Mind the comma after each entry: without it two neighbouring literals join into one, and each
// later level gets the text meant for the next.
constexpr std::string_view InstructionEp3[] = {
    "Mordra正在棚子里找东西。把石头扔了，把钥匙从棚屋里拿出来，然后进屋，以此分散她的注意力",
    "进屋，从橱柜里拿出橡皮蛇，把它放在沙发上，这样Mordra坐着的时候就会吓到它",
    "打开地下室的门，在那里扔一块石头来分散Mordra的注意力，然后去在她的食物中混合一些醋",
    "敲大门以分散Mordra的注意力，然后去房间打碎她的电视",
    "Mordra躺在浴缸里。去卧室找她的口红。在墙上她的画上画胡子。这会让她生气的。",
    "Mordra在书房打瞌睡。你需要偷偷溜进房间。去拿她最喜欢的恐怖故事书。你需要把它烧了买扔到火的地方",
    "Mordra正在厨房和电视室之间移动。你们需要偷偷溜进地下室，从那里得到一个陷阱。把那个陷阱放在卧室里。然后衔接在窗户上",
    "Mordra正在厨房里做披萨。打开收音机分散她的注意力。去提高烤箱的温度。所以它会烧她的披萨和烤箱。",
    "Mordra正在为洗澡准备衣服。首先从架子上抓起火柴棒，然后把一个平底锅扔在地板上分散她的注意力。现在去卧室烧她的衣服。她会哭的。",
    "从厨房偷她的小西装。她会找的。现在她打算在车里买饼干。你会在楼上找到一个钉刺带。把它们放在她的车前。",
};

// Line breaks inside an entry, as in the second one, are returned unchanged.
constexpr std::string_view InstructionEp4[] = {
    "把这张纸剪成幽灵形状，挂在大门附近的衣架上，从楼上收集臭气弹，趁Mordra在的时候扔到游泳池附近的Suana浴缸里。",
    "Mordra要把浴缸装满来洗澡。你必须把浴盐藏起来，放在她卧室的橱柜里。\n 在杰洛到达之前，把她放在浴缸里搅拌。",
    "Mordra的项链里有一把分级室的钥匙，你必须在她睡觉的时候拿到。在Mordra的饮料里混合安眠药让她睡觉。",
    "你有阅卷室的钥匙，从厨房里拿起火柴盒，把阅卷室里所有的纸都烧了。在她来之前先做这件事",
    "Mordra感觉饿了，她正在做披萨。在她来之前，你必须从花园里摘辣椒，把它混合在Mordra的披萨里，然后快跑。",
    "Mordra的姑姑把一架钢琴留在屋里，吓得Mordra躲在钢琴后面，怕有鬼在弹钢琴",
    "你想留下一些东西来提醒她你的恐惧。所以，在花园的某个地方用闪光漆装饰她的房子前门。在她来之前做这个",
    "Mordra爱她的车，每天都打扫。你必须挑选绿色的汽车蜡，并用这种颜色的蜡打磨她的汽车。在她来之前做这个",
};
// clang-format on

constexpr std::span<const std::string_view> kEpisodes[] = {InstructionEp1, InstructionEp2, InstructionEp3,
                                                           InstructionEp4};

}  // namespace

// In episode 1, level 10 reads index 9 and level 11 is past the end. The episode is tested first
// because it is itself an index into kEpisodes.
std::string_view AssistantText::Of(int episode, int level) {
  if (episode < 1 || episode > std::ssize(kEpisodes)) return {};
  const auto texts = kEpisodes[episode - 1];
  return level >= 1 && level <= std::ssize(texts) ? texts[level - 1] : "";
}

}  // namespace fm

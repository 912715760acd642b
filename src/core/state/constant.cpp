/*
 * Writes design events to the debug log and holds the objective texts. The texts stand in level
 * order, as the loading screen picks them by level number minus 1; moving one gives its level
 * another objective.
 */
#include "core/state/constant.h"

#include "platform/base/log.h"

namespace fm {

void Constant::LogDesignEvent(std::string_view eventName) {
  // Alternative store builds drop the event here, so callers need no check.
  if (!isAltStoreBuild) Log::Write(std::string("event Is:: ").append(eventName));
}

// clang-format off
const std::array<std::string_view, 13> Constant::Levels::levelObjectives = {
    "找到捕鼠器并把它放在桌子上。",
    "让我们把Mordra的早餐弄得一团糟吧！",
    "扰乱电视，让Mordra看不到她最喜欢的恐怖节目.",
    "毁了Mordra的裙子，以免她去参加化装舞会。为什么要让她玩得开心！",
    "在沙发上放一个别针，让它夹住Mordra，看着她受苦。",
    "Mordra的邪恶是无止境的。把她关起来的那只可怜的猫放生！",
    "是时候毁了Mordra的生日，偷走她的快乐了，就像她对学校里所有的孩子所做的那样。炸掉她的蛋糕，欣赏焰火。",
    "给Mordra一个她永远不会忘记的教训！在她最喜欢的书中放一只蜘蛛。",
    "Mordra黑暗的灵魂看不见光明。把椅子腿剪掉，让她摔倒，这样她就不能享受日光浴了。",
    "炸毁Mordra的壁炉，看着她受苦，为她的黑暗世界增添色彩。",
    "臭弹散发出的难闻气味应该很符合Mordra可怕的个性！把它扔到桑拿房里，尽情享受她的痛苦。",
    "喜欢看Mordra把杰洛加入浴缸，把洗澡时间都毁了，陷入了一团黏糊糊的烂摊子。",
    "Mordra打算过生日，炸她的蛋糕。",
};
// clang-format on

}  // namespace fm

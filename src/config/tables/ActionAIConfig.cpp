/*
 * Reads decision trees from XML into memory, from the outside in: a tree holds nodes, and a node
 * holds its judges and policies. init loads the whole table, and lookups afterwards return trees
 * as read-only data. Nothing here walks a tree or picks a policy.
 */
#include "config/tables/ActionAIConfig.h"

#include "config/DataFile.h"

namespace pelmora {
using namespace engine;

namespace {

AIJudge_t readAIJudge(const XmlElement& element) {
    AIJudge_t judge;
    element.read("judgeValue", judge.judgeValue);
    element.read("childId", judge.childId);
    return judge;
}

AIPolicy_t readAIPolicy(const XmlElement& element) {
    // The struct's own defaults are in place before the element is read, so they matter as much as
    // the data when a policy is changed.
    AIPolicy_t policy;
    element.read("policyResult", policy.policyResult);
    element.read("randStart", policy.randStart);
    element.read("randEnd", policy.randEnd);
    element.read("parame", policy.parame);
    return policy;
}

TreeNode_t readTreeNode(const XmlElement& element) {
    TreeNode_t node;
    element.read("nodeID", node.nodeID);
    element.read("nodeType", node.nodeType);
    element.read("judgeType", node.judgeType);
    element.read("judgeParame", node.judgeParame);
    // Both lists are read for every node, whatever its nodeType says.
    readList(element, "AI_JUDGE", node.judges, readAIJudge);
    readList(element, "AI_POLICY", node.policies, readAIPolicy);
    return node;
}

AITree_t readAITree(const XmlElement& element) {
    AITree_t tree;
    element.read("ID", tree.ID);
    // Nodes are keyed by nodeID, so a node can be fetched by number without a search through the
    // tree.
    readKeyed(element, "TREE_NODE", "nodeID", tree.nodes, readTreeNode);
    return tree;
}

}  // namespace

// Until this has run, trees_ is empty and there is no tree to find.
bool ActionAIConfig::init() {
    LoadConfig();
    return true;
}

void ActionAIConfig::LoadConfig() {
    const auto file = readDataFile("config/ActionAIConfig.xml");
    readKeyed(file.root(), "AI_TREE", "ID", trees_, readAITree);
}

const AITree_t* ActionAIConfig::getAITreeConfig(int id) const {
    return findRecord(trees_, id);
}

}  // namespace pelmora

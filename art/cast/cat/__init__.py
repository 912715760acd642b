"""The ginger cat."""

# Drives the body along the circle each physics step and counts the triggers it enters and leaves.
extends KinematicBody

const Circle = preload("res://Circle.gd")

var counters
var clock := 0.0

func _physics_process(delta):
	clock += delta
	translation = Circle.at(clock)
	counters.steps += 1

func entered(_body):
	counters.enters += 1

func exited(_body):
	counters.exits += 1
